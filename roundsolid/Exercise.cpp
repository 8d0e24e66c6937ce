/*
 * Runs the exercise for whichever solid it is given: a handler changes the dimensions, the place
 * of P or an angle, then repaints through Redraw. Between events the scene keeps the dimensions,
 * P's place from 0 to 1 along its line, the drag state and the net view state, while the unfold
 * angle lives in its scroll bar. ShowSolid prepares the controls and ends in Command3_Click, which
 * sets the values that the later handlers start from. Shapes and lengths are asked of the solid,
 * so no formula for one of them stands here.
 */
#include "roundsolid/Exercise.h"

#include <algorithm>
#include <cmath>

#include "draw/Axes.h"
#include "draw/Curves.h"
#include "draw/LengthGraph.h"
#include "exercise/Keyboard.h"
#include "net/ViewSwitch.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "scene/ScreenLine.h"
#include "window/Form1.h"

namespace roundsolid {

namespace {

using scene::SpacePoint;

// P starts off the shortest, so that there is something to find.
constexpr double kStartPlace = 0.8;
constexpr double kStartTheta = 50, kStartPhi = 16;
constexpr double kLargestPanelPoints = 16;
constexpr int kGraphSamples = 40;

// The bar is the source of the angle and Text6 merely shows it, so a handler must set the bar
// before it calls Redraw.
double UnfoldDegrees(const window::Form1& f) {
    return f.ui.HScroll5.value();
}

// The ▲ and ▼ of each dimension box.
std::array<toolkit::CommandButton*, 2> StepButtons(const window::Form1& f, int box) {
    const window::Controls& ui = f.ui;
    if (box == 0) return {&ui.Command2, &ui.Command4};
    if (box == 1) return {&ui.Command5, &ui.Command6};
    // Any number other than 0 or 1 ends up here, so callers must keep to 0, 1 and 2.
    return {&ui.Command7, &ui.Command8};
}

// A sphere round a set of points: the middle of their extent, and the
// furthest point from it.
struct Bounds {
    SpacePoint centre;
    double radius = 0;
};

// No points give a radius of 0, which leaves the zoom in FrameCanvas at its least value, 1.
Bounds BoundsOf(const std::vector<SpacePoint>& points) {
    if (points.empty()) return {};
    // Starting from a real point rather than from zero keeps the origin out of the extent when the
    // solid lies away from it.
    SpacePoint low = points.front(), high = points.front();
    for (const SpacePoint& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    Bounds b{{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2}, 0};
    // The radius needs a second pass, as the centre is known only after the first. Points (0,0,0),
    // (4,0,0) and (0,2,0) give the centre (2,1,0) and a radius of about 2.24.
    for (const SpacePoint& p : points)
        b.radius =
            std::max(b.radius, std::hypot(p.x - b.centre.x, p.y - b.centre.y, p.z - b.centre.z));
    return b;
}

// The canvas's scale for this picture: as large as the box's while the solid
// fits it, smaller where the closed solid or its net would not, the same at
// every angle of the unfold bar and every view; its middle moves from the
// closed solid's to the net's as the side opens.
void FrameCanvas(window::Form1& f, const RoundSolid& solid, double unfold) {
    scene::Scene& s = f.scene;
    const double halfWidth = (s.viewRight - s.viewLeft) / 2;
    const double halfHeight = (s.viewTop - s.viewBottom) / 2;
    // Written as a negation so that NaN is turned away too; a zero half would make the divisions
    // below meaningless.
    if (!(halfWidth > 0 && halfHeight > 0)) return;
    const Bounds closed = BoundsOf(solid.outline(s.roundDimensions, 0));
    const Bounds flat = BoundsOf(solid.outline(s.roundDimensions, 90));
    // A tenth of the smaller half is left as a margin. With halves 10 and 8 this is 7.2: a net of
    // radius 9 gives zoom 1.25, while radius 7 would give 0.97 and is held at 1.
    const double fits = 0.9 * std::min(halfWidth, halfHeight);
    const double zoom = std::max({1.0, closed.radius / fits, flat.radius / fits});
    // Halfway open, at 45 degrees, u is 0.5 and the centre lies midway between the two. The zoom
    // does not depend on u, so the picture keeps its size while the side opens.
    const double u = std::clamp(unfold / 90, 0.0, 1.0);
    const SpacePoint centre{closed.centre.x + u * (flat.centre.x - closed.centre.x),
                            closed.centre.y + u * (flat.centre.y - closed.centre.y),
                            closed.centre.z + u * (flat.centre.z - closed.centre.z)};
    const scene::ScreenPoint middle = scene::Projected(s, centre);
    // The corners go in as left, top, right, bottom, with y growing upwards, so the top is the
    // larger number.
    f.ui.Picture1(1).SetScale(static_cast<float>(middle.x - halfWidth * zoom),
                              static_cast<float>(middle.y + halfHeight * zoom),
                              static_cast<float>(middle.x + halfWidth * zoom),
                              static_cast<float>(middle.y - halfHeight * zoom));
}

// The boxes take the angles as given, the bars the nearest whole number in 16 bits.
void SetView(window::Form1& f, double theta, double phi) {
    f.ui.Text1.setText(scene::NumberToText(theta));
    f.ui.Text2.setText(scene::NumberToText(phi));
    f.ui.HScroll1.setValue(scene::RoundToInt16(theta));
    f.ui.VScroll1.setValue(scene::RoundToInt16(phi));
}

void ShowDimensionBoxes(window::Form1& f, const RoundSolid& solid) {
    const std::span<const Dimension> dimensions = solid.dimensions();
    // Goes through all three boxes, not just the solid's own, so that boxes shown for an earlier
    // solid are hidden again.
    for (int box = 0; box <= 2; ++box) {
        const bool used = box < static_cast<int>(dimensions.size());
        const std::array<toolkit::CommandButton*, 2> buttons = StepButtons(f, box);
        f.ui.Label6(box).setVisible(used);
        f.ui.Text3(box).setVisible(used);
        for (toolkit::CommandButton* button : buttons) button->setVisible(used);
        // An unused box has no entry in the span, so the loop must leave before indexing it.
        if (!used) continue;
        const Dimension& d = dimensions[static_cast<std::size_t>(box)];
        const std::string step = scene::NumberToText(d.step);
        f.ui.Label6(box).setCaption(d.label);
        f.ui.Text3(box).setSpokenName(d.spokenName);
        buttons[0]->setSpokenName(std::string(d.spokenName) + "を" + step + "大きくする");
        buttons[1]->setSpokenName(std::string(d.spokenName) + "を" + step + "小さくする");
    }
}

}  // namespace

void ShowSolid(window::Form1& f, const RoundSolid& solid) {
    window::Controls& ui = f.ui;
    ui.w.setCaption(solid.task());
    const std::array<const char*, 3> hints = solid.hints();
    for (int i = 0; i <= 2; ++i) {
        ui.Label5(i).setCaption(hints[static_cast<std::size_t>(i)]);
        ui.Label5(i).setVisible(true);
        ui.Option1(i).turnOff();
        ui.Option1(i).setVisible(false);
    }
    ShowDimensionBoxes(f, solid);
    ui.Picture1(1).setSpokenName(std::string(solid.name()) + "の図");
    ui.Text6.setVisible(true);
    ui.HScroll5.setVisible(true);
    ui.Command9.setVisible(true);
    // Comes last because it fills the dimension boxes, sets the scene to its start and paints the
    // picture.
    Command3_Click(f, solid);
}

void Command3_Click(window::Form1& f, const RoundSolid& solid) {
    scene::Scene& s = f.scene;
    ++s.screenResets;
    // Together with the caption below, this makes the next press of Command9 go to the net instead
    // of back to a saved view.
    s.netViewState = 0;
    f.ui.Command9.setCaption("展開図へ視点切り替え");
    const std::span<const Dimension> dimensions = solid.dimensions();
    // Clears all three values first, so a solid with two dimensions does not keep a third from the
    // solid before it.
    s.roundDimensions = {};
    for (std::size_t box = 0; box < dimensions.size(); ++box) {
        s.roundDimensions[box] = dimensions[box].start;
        f.ui.Text3(static_cast<int>(box)).setText(scene::NumberToText(dimensions[box].start));
    }
    s.placeOfP = kStartPlace;
    // Puts the hint back in case StepDimension had replaced it with a refusal.
    f.ui.Label5(2).setCaption(solid.hints()[2]);
    f.ui.HScroll5.setValue(0);
    f.ui.Text6.setText("0");
    SetView(f, kStartTheta, kStartPhi);
    Redraw(f, solid);
    // With the check off, UpdateLengthPanel returns at once after this event, so the two pictures
    // hidden below are not drawn again.
    f.ui.Check1.turnOff();
    f.ui.Picture3.setVisible(false);
    f.ui.Picture2.setVisible(false);
}

void Redraw(window::Form1& f, const RoundSolid& solid) {
    scene::Scene& s = f.scene;
    const double unfold = UnfoldDegrees(f);
    // The axes first, which a change of the frame paints again at once: a
    // frame set before the clear would paint the whole last picture again.
    draw::BeginScene(f);
    // The scale must be in place before the solid is drawn, since the drawing goes onto this
    // canvas.
    FrameCanvas(f, solid, unfold);
    solid.draw(s, f.ui.Picture1(1), s.roundDimensions, s.placeOfP, unfold);
}

void HScroll1_Change(window::Form1& f, const RoundSolid& solid) {
    f.ui.Text1.setText(scene::NumberToText(f.ui.HScroll1.value()));
    Redraw(f, solid);
}

void VScroll1_Change(window::Form1& f, const RoundSolid& solid) {
    f.ui.Text2.setText(scene::NumberToText(f.ui.VScroll1.value()));
    Redraw(f, solid);
}

void HScroll5_Change(window::Form1& f, const RoundSolid& solid) {
    f.ui.Text6.setText(scene::NumberToText(f.ui.HScroll5.value()));
    Redraw(f, solid);
}

void StepDimension(window::Form1& f, const RoundSolid& solid, int box, int direction) {
    const std::span<const Dimension> dimensions = solid.dimensions();
    if (box < 0 || box >= static_cast<int>(dimensions.size())) return;
    const Dimension& d = dimensions[static_cast<std::size_t>(box)];
    scene::Scene& s = f.scene;
    const double typed = scene::LeadingNumber(f.ui.Text3(box).text());
    // A count is first brought to a whole number: with step 1, a typed 4.6 becomes 5 and ▲ gives
    // 6. With step 0.5, a typed 3.2 stays and gives 3.7. Text without a number counts as 0 before
    // the clamp.
    const double from = d.step >= 1 ? std::round(typed) : typed;
    Dimensions next = s.roundDimensions;
    next[static_cast<std::size_t>(box)] =
        std::clamp(from + direction * d.step, d.smallest, d.largest);
    // The step is tried on a copy, so a refusal leaves the scene as it was and the box returns to
    // the value still in force.
    const std::string refusal = solid.refusal(next);
    if (!refusal.empty()) {
        f.ui.Text3(box).setText(
            scene::NumberToText(s.roundDimensions[static_cast<std::size_t>(box)]));
        f.ui.Label5(2).setCaption(refusal);
        return;
    }
    s.roundDimensions = next;
    f.ui.Text3(box).setText(scene::NumberToText(next[static_cast<std::size_t>(box)]));
    f.ui.Label5(2).setCaption(solid.hints()[2]);
    Redraw(f, solid);
}

void Command9_Click(window::Form1& f, const RoundSolid& solid) {
    // Any state other than 0 means the view has left its usual place for the net, so this press
    // goes back.
    if (f.scene.netViewState != 0) {
        net::ReturnToSavedView(f);
        return;
    }
    const NetView view = solid.netView();
    net::SwitchToNetView(f, view.theta, view.phi);
}

// 2 is the one state in which Picture1_MouseMove moves P; Picture1_MouseUp ends it with 1. Nothing
// is repainted, as P has not moved yet.
void Picture1_MouseDown(window::Form1& f) {
    f.scene.dragState = 2;
}

void Picture1_MouseUp(window::Form1& f) {
    f.scene.dragState = 1;
}

void Picture1_MouseMove(window::Form1& f, const RoundSolid& solid, float x, float y) {
    scene::Scene& s = f.scene;
    if (s.dragState != 2) return;
    // Asked anew on each move, because the line depends on the dimensions and on how far the side
    // is open.
    const RoundSolid::Line line = solid.lineOfP(s.roundDimensions, UnfoldDegrees(f));
    const std::optional<double> place = scene::DraggedAlong(s, line.from, line.to, x, y);
    // Without a place along the line P stays where it is and nothing is repainted.
    if (!place) return;
    s.placeOfP = *place;
    Redraw(f, solid);
}

void Picture1_KeyDown(window::Form1& f, const RoundSolid& solid, int key, int shift) {
    scene::Scene& s = f.scene;
    double place = s.placeOfP;
    if (key == exercise::kKeyHome || key == exercise::kKeyEnd) {
        place = key == exercise::kKeyHome ? 0 : 1;
    } else {
        scene::ScreenKey way{};
        switch (key) {
            case exercise::kKeyUp:
                way = scene::ScreenKey::Up;
                break;
            case exercise::kKeyDown:
                way = scene::ScreenKey::Down;
                break;
            case exercise::kKeyLeft:
                way = scene::ScreenKey::Left;
                break;
            case exercise::kKeyRight:
                way = scene::ScreenKey::Right;
                break;
            default:
                return;
        }
        const RoundSolid::Line line = solid.lineOfP(s.roundDimensions, UnfoldDegrees(f));
        // Only the lowest bit of shift is tested, so other bits set beside it do not change the
        // step.
        place =
            scene::KeyedAlong(s, line.from, line.to, place, way, (shift & 1) != 0 ? 0.01 : 0.05);
    }
    // An exact comparison is enough here: End pressed with P already at 1 gives the same 1, and
    // the repaint is saved.
    if (place == s.placeOfP) return;
    s.placeOfP = place;
    Redraw(f, solid);
}

void UpdateLengthPanel(window::Form1& f, const RoundSolid& solid) {
    if (!f.ui.Check1.value()) return;
    const scene::Scene& s = f.scene;
    const std::vector<exercise::PanelLine> lines = solid.panelLines(s.roundDimensions, s.placeOfP);
    exercise::DrawPanelLines(f.ui.Picture3, lines, kLargestPanelPoints);
    f.ui.Picture3.setDescription(exercise::SpokenPanelLines(lines));

    draw::LengthGraph graph;
    // Both ends are included, so 40 steps make 41 samples, at 0, 0.025 and so on up to 1. The cast
    // keeps the division from being a whole-number one.
    for (int i = 0; i <= kGraphSamples; ++i)
        graph.lengths.push_back(solid.length(s.roundDimensions, double(i) / kGraphSamples));
    graph.leftEnd = solid.lineEnds()[0];
    graph.rightEnd = solid.lineEnds()[1];
    graph.curve = draw::StringPen().colour;
    graph.shortestAt = solid.placeOfShortest(s.roundDimensions);
    graph.shortest = solid.shortest(s.roundDimensions);
    graph.nowAt = s.placeOfP;
    graph.now = solid.length(s.roundDimensions, s.placeOfP);
    draw::DrawLengthGraph(f.ui.Picture2, graph);
}

// The length is put into words only while Check1 is on, so the description does not give away a
// length that the panel is not showing.
void DescribePicture(window::Form1& f, const RoundSolid& solid) {
    const scene::Scene& s = f.scene;
    std::string text = std::string(solid.task()) + "。";
    text += "側面を開いた角度は" + std::to_string(f.ui.HScroll5.value()) + "度。";
    if (f.ui.Check1.value())
        text +=
            "ひもの長さは" + scene::TwoPlaces(solid.length(s.roundDimensions, s.placeOfP)) + "。";
    f.ui.Picture1(1).setDescription(text);
}

}  // namespace roundsolid
