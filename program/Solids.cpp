#include "program/Solids.h"

#include <string>

#include "cone/Exercise.h"
#include "cylinder/Exercise.h"
#include "form/ControlTable.h"
#include "form/Form1.h"
#include "prism/Exercise.h"
#include "solids/Exercise.h"
#include "tetrahedron/Exercise.h"
#include "twopoints/Band.h"
#include "twopoints/Exercise.h"
#include "window/InitialScreen.h"
#include "window/Layout.h"

namespace window {

namespace {

constexpr int kBox = 0, kCylinder = 1, kCone = 2, kTwoPoints = 3, kBand = 4, kPrism = 5,
              kTetrahedron = 6;

void RestoreCaption(toolkit::Label& label, const std::string& name) {
    label.setCaption(DefinitionOf(name).caption);
    label.setVisible(DefinitionOf(name).shown);
}

void RestoreSpokenName(toolkit::Control& control, const std::string& name) {
    control.setSpokenName(DefinitionOf(name).accessibleName);
    control.setVisible(true);
}

// A control array's member by name: "Label5(0)".
std::string Indexed(const char* name, int index) {
    std::string indexed = name;
    indexed += '(';
    indexed += std::to_string(index);
    indexed += ')';
    return indexed;
}

// What another exercise changed, back as the window opens with the box.
void RestoreBoxControls(Form1& f) {
    Controls& ui = f.ui;
    RestoreCaption(ui.w, "w");
    for (int i = 0; i <= 2; ++i) {
        RestoreCaption(ui.Label5(i), Indexed("Label5", i));
        RestoreCaption(ui.Label6(i), Indexed("Label6", i));
        RestoreSpokenName(ui.Text3(i), Indexed("Text3", i));
        ui.Option1(i).setCaption(DefinitionOf(Indexed("Option1", i)).caption);
        ui.Option1(i).setVisible(true);
    }
    const std::pair<toolkit::CommandButton*, const char*> buttons[] = {
        {&ui.Command2, "Command2"}, {&ui.Command4, "Command4"}, {&ui.Command5, "Command5"},
        {&ui.Command6, "Command6"}, {&ui.Command7, "Command7"}, {&ui.Command8, "Command8"}};
    for (const auto& [button, name] : buttons) RestoreSpokenName(*button, name);
    // The fourth dimension box, which the box has no use for.
    ui.Label6(3).setVisible(false);
    ui.Text3(3).setVisible(false);
    ui.fourthUpButton.setVisible(false);
    ui.fourthDownButton.setVisible(false);
    ui.Picture1(1).setSpokenName(DefinitionOf("Picture1(1)").accessibleName);
}

}  // namespace

const solids::SolidExercise* ShownExercise(const scene::Scene& s) {
    if (s.solid == kCylinder) return &cylinder::Exercise();
    if (s.solid == kCone) return &cone::Exercise();
    if (s.solid == kTwoPoints) return &twopoints::Exercise();
    if (s.solid == kBand) return &twopoints::BandExercise();
    if (s.solid == kPrism) return &prism::Exercise();
    if (s.solid == kTetrahedron) return &tetrahedron::Exercise();
    return nullptr;
}

void mnuSolid_Click(Form1& f, int index) {
    if (index == f.scene.solid || index < kBox || index > kTetrahedron) return;
    f.scene.solid = index;
    f.ui.form.TickMenuItem(SolidMenu().items[static_cast<std::size_t>(index)].name);
    if (const solids::SolidExercise* shown = ShownExercise(f.scene)) {
        solids::ShowExercise(f, *shown);
        return;
    }
    RestoreBoxControls(f);
    // The box's own scale of the canvas, which the round solids' framing left.
    Form_Load(f);
    Command3_Click(f);
}

}  // namespace window
