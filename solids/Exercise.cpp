#include "solids/Exercise.h"

#include <algorithm>
#include <cmath>

#include "draw/Axes.h"
#include "draw/Curves.h"
#include "draw/LengthGraph.h"
#include "exercise/Keyboard.h"
#include "exercise/Readings.h"
#include "form/Form1.h"
#include "net/ViewSwitch.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "scene/ScreenLine.h"
#include "window/Layout.h"

namespace solids {

namespace {

using scene::SpacePoint;

constexpr double kStartTheta = 50, kStartPhi = 16;
constexpr double kLargestPanelPoints = 16;

double UnfoldDegrees(const window::Form1& f) {
    return f.ui.HScroll5.value();
}

// The ▲ and ▼ of each dimension box.
std::array<toolkit::CommandButton*, 2> StepButtons(const window::Form1& f, int box) {
    const window::Controls& ui = f.ui;
    if (box == 0) return {&ui.Command2, &ui.Command4};
    if (box == 1) return {&ui.Command5, &ui.Command6};
    if (box == 2) return {&ui.Command7, &ui.Command8};
    return {&ui.fourthUpButton, &ui.fourthDownButton};
}

// A sphere round a set of points: the middle of their extent, and the
// furthest point from it.
struct Bounds {
    SpacePoint centre;
    double radius = 0;
};

Bounds BoundsOf(const std::vector<SpacePoint>& points) {
    if (points.empty()) return {};
    SpacePoint low = points.front(), high = points.front();
    for (const SpacePoint& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    Bounds b{{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2}, 0};
    for (const SpacePoint& p : points)
        b.radius =
            std::max(b.radius, std::hypot(p.x - b.centre.x, p.y - b.centre.y, p.z - b.centre.z));
    return b;
}

// Where the figure is framed, in device pixels: the whole canvas, or while
// the check is shown with room kept for its working, the part the working
// leaves beside it or under it, whichever holds the larger figure.
toolkit::DeviceRect FigureRoom(const scene::Scene& s, toolkit::DeviceRect area) {
    if (s.workingRoomWidth <= 0 || !s.predictFirst || scene::AnswerHidden(s)) return area;
    const toolkit::DeviceRect beside{area.x, area.y, area.width - s.workingRoomWidth, area.height};
    const toolkit::DeviceRect under{area.x, area.y, area.width, area.height - s.workingRoomHeight};
    const auto side = [](toolkit::DeviceRect r) { return std::min(r.width, r.height); };
    return side(beside) >= side(under) ? beside : under;
}

// The canvas's scale for this picture: the closed solid filling the canvas
// at the start, its net filling it once open, and in between each a share of
// the way as the side opens, so that a small solid is drawn large and a long
// net is not drawn small before it is shown. The frame is the same in every
// view, as it rests on the solid's extent all round, not on its picture.
void FrameCanvas(window::Form1& f, const SolidExercise& shown, double unfold) {
    scene::Scene& s = f.scene;
    const double halfWidth = (s.viewRight - s.viewLeft) / 2;
    const double halfHeight = (s.viewTop - s.viewBottom) / 2;
    if (!(halfWidth > 0 && halfHeight > 0)) return;
    const Bounds closed = BoundsOf(shown.outline(s, 0));
    const Bounds flat = BoundsOf(shown.outline(s, 90));
    const double fits = 0.9 * std::min(halfWidth, halfHeight);
    const double u = std::clamp(unfold / 90, 0.0, 1.0);
    const double zoom = (closed.radius + u * (flat.radius - closed.radius)) / fits;
    if (!(zoom > 0) || !std::isfinite(zoom)) return;
    const SpacePoint centre{closed.centre.x + u * (flat.centre.x - closed.centre.x),
                            closed.centre.y + u * (flat.centre.y - closed.centre.y),
                            closed.centre.z + u * (flat.centre.z - closed.centre.z)};
    const scene::ScreenPoint middle = scene::Projected(s, centre);
    toolkit::PictureBox& canvas = f.ui.Picture1(1);
    const toolkit::DeviceRect area = canvas.area();
    const toolkit::DeviceRect room = FigureRoom(s, area);
    if (room.width < area.width || room.height < area.height) {
        // The figure's middle at the room's, a little smaller than it would
        // fill a canvas of the room's size, so that the check's captions
        // beside its legs, outside the net, stay in the room.
        const double unit =
            zoom * fits / (0.8 * std::max(1.0, std::min(room.width, room.height)) / 2);
        const double left = middle.x - (room.x - area.x + room.width / 2) * unit;
        const double top = middle.y + (room.y - area.y + room.height / 2) * unit;
        canvas.SetScale(static_cast<float>(left), static_cast<float>(top),
                        static_cast<float>(left + area.width * unit),
                        static_cast<float>(top - area.height * unit));
        return;
    }
    canvas.SetScale(static_cast<float>(middle.x - halfWidth * zoom),
                    static_cast<float>(middle.y + halfHeight * zoom),
                    static_cast<float>(middle.x + halfWidth * zoom),
                    static_cast<float>(middle.y - halfHeight * zoom));
}

void SetView(window::Form1& f, double theta, double phi) {
    f.ui.Text1.setText(scene::NumberToText(theta));
    f.ui.Text2.setText(scene::NumberToText(phi));
    f.ui.HScroll1.setValue(scene::RoundToInt16(theta));
    f.ui.VScroll1.setValue(scene::RoundToInt16(phi));
}

void ShowDimensionBoxes(window::Form1& f, const SolidExercise& shown) {
    const std::span<const Dimension> dimensions = shown.dimensions(f.scene);
    for (int box = 0; box <= 3; ++box) {
        const bool used = box < static_cast<int>(dimensions.size());
        const std::array<toolkit::CommandButton*, 2> buttons = StepButtons(f, box);
        f.ui.Label6(box).setVisible(used);
        f.ui.Text3(box).setVisible(used);
        for (toolkit::CommandButton* button : buttons) button->setVisible(used);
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

void ShowChoices(window::Form1& f, const SolidExercise& shown) {
    const std::array<std::string, 3> choices = shown.choices(f.scene);
    for (int i = 0; i <= 2; ++i) {
        const std::string& caption = choices[static_cast<std::size_t>(i)];
        f.ui.Option1(i).turnOff();
        f.ui.Option1(i).setVisible(!caption.empty());
        if (caption.empty()) continue;
        f.ui.Option1(i).setCaption(caption);
        if (i == shown.drawnChoice(f.scene)) f.ui.Option1(i).turnOn();
    }
    const std::vector<std::string> routes = shown.routeNames(f.scene);
    f.ui.routeList.setVisible(!routes.empty());
    if (!routes.empty()) f.ui.routeList.setItems(routes, shown.drawnChoice(f.scene));
}

void PlaceRouteList(window::Form1& f, const SolidExercise& shown) {
    if (!shown.listsRoutes()) return;
    // Beside the option buttons, the unfold bar moved right and shortened to
    // make room, its end still under the canvas's.
    f.ui.routeList.setLeft(16.3f);
    f.ui.routeList.setTop(24.5f);
    f.ui.routeList.setWidth(5.3f);
    f.ui.Text6.setLeft(21.9f);
    f.ui.HScroll5.setLeft(24.4f);
    f.ui.HScroll5.setWidth(8.6f);
}

void PlaceDimensionBoxes(window::Form1& f, const SolidExercise& shown) {
    if (shown.dimensions(f.scene).size() <= 3) return;
    // Four boxes in the room of three: each label beside its box, which is
    // narrower than the box's own so that "AB=" stays whole in either face;
    // the box fits its text to its width.
    for (int box = 0; box <= 3; ++box) {
        const float top = 7.4f + 2.3f * static_cast<float>(box);
        f.ui.Label6(box).setLeft(33.05f);
        f.ui.Label6(box).setTop(top + 0.2f);
        f.ui.Text3(box).setLeft(36.75f);
        f.ui.Text3(box).setWidth(1.7f);
        f.ui.Text3(box).setTop(top);
        const std::array<toolkit::CommandButton*, 2> buttons = StepButtons(f, box);
        buttons[0]->setLeft(38.45f);
        buttons[0]->setTop(top);
        buttons[1]->setLeft(38.45f);
        buttons[1]->setTop(top + 0.9f);
    }
}

void ShowExercise(window::Form1& f, const SolidExercise& shown) {
    window::Controls& ui = f.ui;
    const std::array<const char*, 3> hints = shown.hints();
    for (int i = 0; i <= 2; ++i) {
        ui.Label5(i).setCaption(hints[static_cast<std::size_t>(i)]);
        ui.Label5(i).setVisible(true);
    }
    // Every place as the window opens, then the exercise's own.
    window::Form_Load(f);
    ShowDimensionBoxes(f, shown);
    PlaceDimensionBoxes(f, shown);
    PlaceRouteList(f, shown);
    ui.Picture1(1).setSpokenName(std::string(shown.name()) + "の図");
    ui.Text6.setVisible(true);
    ui.HScroll5.setVisible(true);
    ui.Command9.setVisible(true);
    Command3_Click(f, shown);
}

void Command3_Click(window::Form1& f, const SolidExercise& shown) {
    scene::Scene& s = f.scene;
    ++s.screenResets;
    s.netViewState = 0;
    f.ui.Command9.setCaption("展開図へ視点切り替え");
    // The dimensions of the first option, which every exercise starts on or
    // sets again in its start.
    s.chosenOption = 0;
    const std::span<const Dimension> dimensions = shown.dimensions(s);
    s.solidDimensions = {};
    for (std::size_t box = 0; box < dimensions.size(); ++box) {
        s.solidDimensions[box] = dimensions[box].start;
        f.ui.Text3(static_cast<int>(box)).setText(scene::NumberToText(dimensions[box].start));
    }
    shown.start(s);
    f.ui.w.setCaption(shown.task(s));
    ShowChoices(f, shown);
    f.ui.Label5(2).setCaption(shown.hints()[2]);
    f.ui.HScroll5.setValue(0);
    f.ui.Text6.setText("0");
    SetView(f, kStartTheta, kStartPhi);
    Redraw(f, shown);
    f.ui.panelCheckBox.turnOff();
    f.ui.lengthPanel.setVisible(false);
    f.ui.lengthGraph.setVisible(false);
}

void Redraw(window::Form1& f, const SolidExercise& shown) {
    scene::Scene& s = f.scene;
    const double unfold = UnfoldDegrees(f);
    // The axes first, which a change of the frame paints again at once: a
    // frame set before the clear would paint the whole last picture again.
    draw::BeginScene(f);
    FrameCanvas(f, shown, unfold);
    shown.draw(s, f.ui.Picture1(1), unfold);
}

void HScroll1_Change(window::Form1& f, const SolidExercise& shown) {
    f.ui.Text1.setText(scene::NumberToText(f.ui.HScroll1.value()));
    Redraw(f, shown);
}

void VScroll1_Change(window::Form1& f, const SolidExercise& shown) {
    f.ui.Text2.setText(scene::NumberToText(f.ui.VScroll1.value()));
    Redraw(f, shown);
}

void HScroll5_Change(window::Form1& f, const SolidExercise& shown) {
    f.ui.Text6.setText(scene::NumberToText(f.ui.HScroll5.value()));
    Redraw(f, shown);
}

void StepDimension(window::Form1& f, const SolidExercise& shown, int box, int direction) {
    const std::span<const Dimension> dimensions = shown.dimensions(f.scene);
    if (box < 0 || box >= static_cast<int>(dimensions.size())) return;
    const Dimension& d = dimensions[static_cast<std::size_t>(box)];
    scene::Scene& s = f.scene;
    const double typed = scene::LeadingNumber(f.ui.Text3(box).text());
    const double from = d.step >= 1 ? std::round(typed) : typed;
    Dimensions next = s.solidDimensions;
    next[static_cast<std::size_t>(box)] =
        std::clamp(from + direction * d.step, d.smallest, d.largest);
    const std::string refusal = shown.refusal(next);
    if (!refusal.empty()) {
        f.ui.Text3(box).setText(
            scene::NumberToText(s.solidDimensions[static_cast<std::size_t>(box)]));
        f.ui.Label5(2).setCaption(refusal);
        return;
    }
    s.solidDimensions = next;
    shown.dimensionsChanged(s);
    ShowChoices(f, shown);
    f.ui.Text3(box).setText(scene::NumberToText(next[static_cast<std::size_t>(box)]));
    f.ui.Label5(2).setCaption(shown.hints()[2]);
    Redraw(f, shown);
}

std::string SetDimensions(window::Form1& f, const SolidExercise& shown,
                          const std::vector<double>& values) {
    const std::span<const Dimension> dimensions = shown.dimensions(f.scene);
    if (values.size() != dimensions.size())
        return "この立体の寸法は" + std::to_string(dimensions.size()) + "つの数です";
    Dimensions next{};
    for (std::size_t box = 0; box < values.size(); ++box) {
        const Dimension& d = dimensions[box];
        const double v = values[box];
        if (!(v >= d.smallest && v <= d.largest))
            return std::string(d.spokenName) + "は" + scene::NumberToText(d.smallest) + "から" +
                   scene::NumberToText(d.largest) + "までです";
        if (d.step >= 1 && v != std::floor(v)) return std::string(d.spokenName) + "は整数です";
        next[box] = v;
    }
    if (std::string refusal = shown.refusal(next); !refusal.empty()) return refusal;
    scene::Scene& s = f.scene;
    s.solidDimensions = next;
    for (std::size_t box = 0; box < values.size(); ++box)
        f.ui.Text3(static_cast<int>(box)).setText(scene::NumberToText(values[box]));
    shown.dimensionsChanged(s);
    ShowChoices(f, shown);
    Redraw(f, shown);
    return "";
}

bool SetEnds(window::Form1& f, const SolidExercise& shown, scene::SpacePoint start,
             scene::SpacePoint end) {
    if (!shown.putEnds(f.scene, start, end)) return false;
    ShowChoices(f, shown);
    Redraw(f, shown);
    return true;
}

void Command9_Click(window::Form1& f, const SolidExercise& shown) {
    if (f.scene.netViewState != 0) {
        net::ReturnToSavedView(f);
        return;
    }
    const NetView view = shown.netView(f.scene);
    net::SwitchToNetView(f, view.theta, view.phi);
}

void Picture1_MouseDown(window::Form1& f, const SolidExercise& shown, float x, float y) {
    f.scene.dragState = 2;
    shown.pressAt(f.scene, UnfoldDegrees(f), x, y);
}

void Picture1_MouseUp(window::Form1& f) {
    f.scene.dragState = 1;
}

namespace {

// After a point moved elsewhere, by the pointer or the keys: the choices
// offered may change, and the task that named a route.
void AfterPointMoved(window::Form1& f, const SolidExercise& shown,
                     const std::array<std::string, 3>& offered, int chosen) {
    if (shown.choices(f.scene) != offered || f.scene.chosenOption != chosen) {
        ShowChoices(f, shown);
        f.ui.w.setCaption(shown.task(f.scene));
    }
    Redraw(f, shown);
}

}  // namespace

void Picture1_MouseMove(window::Form1& f, const SolidExercise& shown, float x, float y) {
    if (f.scene.dragState != 2) return;
    const std::array<std::string, 3> offered = shown.choices(f.scene);
    const int chosen = f.scene.chosenOption;
    if (shown.dragTo(f.scene, UnfoldDegrees(f), x, y)) AfterPointMoved(f, shown, offered, chosen);
}

void Picture1_KeyDown(window::Form1& f, const SolidExercise& shown, int key, int shift) {
    CanvasKey pressed;
    pressed.step = (shift & 1) != 0 ? 0.01 : 0.05;
    switch (key) {
        case exercise::kKeyHome:
            break;
        case exercise::kKeyEnd:
            pressed.toEnd = true;
            break;
        case exercise::kKeyUp:
            pressed.way = scene::ScreenKey::Up;
            break;
        case exercise::kKeyDown:
            pressed.way = scene::ScreenKey::Down;
            break;
        case exercise::kKeyLeft:
            pressed.way = scene::ScreenKey::Left;
            break;
        case exercise::kKeyRight:
            pressed.way = scene::ScreenKey::Right;
            break;
        default:
            return;
    }
    const std::array<std::string, 3> offered = shown.choices(f.scene);
    const int chosen = f.scene.chosenOption;
    if (shown.keyed(f.scene, UnfoldDegrees(f), pressed)) AfterPointMoved(f, shown, offered, chosen);
}

void Option1_Click(window::Form1& f, const SolidExercise& shown, int index) {
    shown.choose(f.scene, index);
    // A choice that says what the dimensions are shows their boxes anew.
    if (shown.choiceNamesDimensions()) {
        ShowDimensionBoxes(f, shown);
        for (std::size_t box = 0; box < shown.dimensions(f.scene).size(); ++box)
            f.ui.Text3(static_cast<int>(box))
                .setText(scene::NumberToText(f.scene.solidDimensions[box]));
    }
    // The list and the buttons show the same route picked.
    if (shown.choicesNameRoutes()) ShowChoices(f, shown);
    f.ui.w.setCaption(shown.task(f.scene));
    Redraw(f, shown);
}

void routeList_Click(window::Form1& f, const SolidExercise& shown) {
    const int picked = f.ui.routeList.picked();
    if (picked >= 0) Option1_Click(f, shown, picked);
}

void UpdateLengthPanel(window::Form1& f, const SolidExercise& shown) {
    if (!f.ui.panelCheckBox.value()) return;
    std::vector<exercise::PanelLine> lines = shown.panelLines(f.scene);
    if (f.scene.ruby) exercise::AddReadings(lines);
    exercise::DrawPanelLines(f.ui.lengthPanel, lines, kLargestPanelPoints);
    f.ui.lengthPanel.setDescription(exercise::SpokenPanelLines(lines));
    if (std::optional<draw::LengthGraph> graph = shown.graph(f.scene)) {
        if (f.scene.ruby) {
            graph->leftEnd = exercise::WithReadings(graph->leftEnd);
            graph->rightEnd = exercise::WithReadings(graph->rightEnd);
        }
        draw::DrawLengthGraph(f.ui.lengthGraph, *graph);
    } else {
        f.ui.lengthGraph.Clear();
    }
}

void DescribePicture(window::Form1& f, const SolidExercise& shown) {
    const scene::Scene& s = f.scene;
    std::string text = shown.task(s) + "。";
    text += "側面を開いた角度は" + std::to_string(f.ui.HScroll5.value()) + "度。";
    if (f.ui.panelCheckBox.value()) text += "ひもの長さは" + scene::TwoPlaces(shown.drawnLength(s)) + "。";
    f.ui.Picture1(1).setDescription(text);
}

}  // namespace solids
