#include "draw/Markers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "form/Form1.h"
#include "scene/Conversions.h"

namespace draw {

namespace {

constexpr toolkit::Rgb kDotColour{0, 0, 255};
constexpr toolkit::Rgb kLetterColour{255, 0, 0};
constexpr double kLetterPoints = 16;
constexpr double kPixelsPerPoint = 96.0 / 72;

struct Room {
    double left, top, right, bottom;
};

// Rooms that only touch leave their letters apart: each room is wider than
// its ink. A thousandth of a pixel allows for the canvas's single precision.
bool Meet(const Room& a, const Room& b) {
    constexpr double kSlack = 1e-3;
    return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
           b.top < a.bottom - kSlack;
}

// A letter's room in pixels, reckoned from its size alone so that placing
// it measures no text: an em across for each capital and half an em for
// each mark such as ′, an em down. Every face the picture uses paints its
// capitals inside that.
Room RoomOf(const std::string& letter, double points, toolkit::DevicePoint topLeft) {
    const double em = points * kPixelsPerPoint;
    double across = 0;
    for (const char c : letter) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) across += em;
        else if (byte >= 0xC0) across += em / 2;  // the first byte of a mark
    }
    return {topLeft.x, topLeft.y, topLeft.x + across, topLeft.y + em};
}

// Where a letter's top-left may go round its point, in its own widths and
// heights: the four corners first, below and right as on the box, then
// half steps outwards, nearest first. None covers the point's dot.
std::vector<toolkit::DevicePoint> PlacesRound(double width, double height) {
    std::vector<toolkit::DevicePoint> places{{0, 0}, {-width, 0}, {0, -height}, {-width, -height}};
    for (int j = -6; j <= 4; ++j)
        for (int i = -6; i <= 4; ++i) {
            const double x = i * width / 2, y = j * height / 2;
            if (x > -width && x < 0 && y > -height && y < 0) continue;
            places.push_back({x, y});
        }
    const auto distance = [&](toolkit::DevicePoint p) {
        const double dx = std::max({0.0, p.x, -(p.x + width)});
        const double dy = std::max({0.0, p.y, -(p.y + height)});
        return std::hypot(dx, dy);
    };
    std::stable_sort(places.begin(), places.end(),
                     [&](toolkit::DevicePoint a, toolkit::DevicePoint b) {
                         return distance(a) < distance(b);
                     });
    return places;
}

void DrawDotAt(window::Form1& f, int point) {
    f.ui.Picture1(1).DrawDot(scene::ToSingle(f.scene.scrX[point]),
                             scene::ToSingle(f.scene.scrY[point]), kDotColour);
}

// The letters of points 1 to 14 as drawn so far: where each went.
using Placed = std::array<toolkit::UserPoint, 15>;

// A point's letter; the same letter already drawn at the same place, as a
// net's corner lies on its vertex while the face is closed, is painted
// there again over itself.
void DrawLetterAt(window::Form1& f, int point, const std::string& text, Placed& placed) {
    const scene::Scene& s = f.scene;
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    const std::string letter = text.substr(static_cast<std::size_t>(point - 1), 1);
    if (letter == " ") return;
    for (int before = 1; before < point; ++before)
        if (text[static_cast<std::size_t>(before - 1)] == letter[0] &&
            std::fabs(s.scrX[before] - s.scrX[point]) < 1e-9 &&
            std::fabs(s.scrY[before] - s.scrY[point]) < 1e-9) {
            canvas.setTextX(static_cast<float>(placed[before].x));
            canvas.setTextY(static_cast<float>(placed[before].y));
            canvas.DrawText(letter);
            placed[point] = placed[before];
            return;
        }
    placed[point] =
        DrawLetterBeside(canvas, scene::ToSingle(s.scrX[point]), scene::ToSingle(s.scrY[point]), letter);
}

}  // namespace

toolkit::UserPoint DrawLetterBeside(toolkit::Canvas& canvas, float x, float y,
                                    const std::string& letter) {
    std::vector<Room> taken;
    for (const toolkit::CanvasOp& op : canvas.record())
        if (op.kind == toolkit::CanvasOp::Kind::Text)
            taken.push_back(RoomOf(op.text, op.fontSize, canvas.toDevice(op.x1, op.y1)));
    const toolkit::DevicePoint point = canvas.toDevice(x, y);
    const Room own = RoomOf(letter, kLetterPoints, point);
    const double width = own.right - own.left, height = own.bottom - own.top;
    const toolkit::DeviceRect area = canvas.area();
    const auto free = [&](toolkit::DevicePoint offset, bool onCanvas) {
        const Room room{point.x + offset.x, point.y + offset.y, point.x + offset.x + width,
                        point.y + offset.y + height};
        const bool inside = room.left >= area.x && room.top >= area.y &&
                            room.right <= area.x + area.width &&
                            room.bottom <= area.y + area.height;
        return (inside || !onCanvas) &&
               std::none_of(taken.begin(), taken.end(),
                            [&](const Room& other) { return Meet(room, other); });
    };
    // On the canvas if it can be; a point beyond its edge keeps its letter
    // clear of the others all the same.
    toolkit::DevicePoint chosen = point;
    if (!free({0, 0}, true)) {
        const std::vector<toolkit::DevicePoint> places = PlacesRound(width, height);
        for (const bool onCanvas : {true, false}) {
            const auto found = std::find_if(places.begin(), places.end(),
                                            [&](toolkit::DevicePoint p) { return free(p, onCanvas); });
            if (found == places.end()) continue;
            chosen = {point.x + found->x, point.y + found->y};
            break;
        }
    }
    // Where the picture has no room left, the letter goes where the box puts it.
    const toolkit::UserPoint at =
        chosen.x == point.x && chosen.y == point.y ? toolkit::UserPoint{x, y}
                                                   : canvas.fromDevice(chosen.x, chosen.y);
    canvas.setPenColour(kLetterColour);
    canvas.setFontSize(kLetterPoints);
    canvas.setTextX(static_cast<float>(at.x));
    canvas.setTextY(static_cast<float>(at.y));
    canvas.DrawText(letter);
    return at;
}

std::string LabelText(scene::Edge chosenEdge, bool opened) {
    if (!opened) return "ABCDEFGHAEADHG";
    switch (chosenEdge) {
        case scene::Edge::BF:
            return " BC  FG AE    ";
        case scene::Edge::BC:
            return " BC  FG   AD  ";
        case scene::Edge::CD:
            return "ABCD        HG";
        case scene::Edge::None:
            break;
    }
    return "ABCDEFGHAEADHG";
}

bool FaceOpened(const window::Form1& f) {
    return scene::LeadingNumber(f.ui.Text6.text()) != 0;
}

void DrawMarkers(window::Form1& f) {
    f.ui.Picture1(1).setPenWidth(8);
    for (int i = 1; i <= 14; ++i) DrawDotAt(f, i);
}

void DrawLabels(window::Form1& f, const std::string& text) {
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenColour(kLetterColour);
    canvas.setFontSize(kLetterPoints);
    Placed placed{};
    for (int i = 1; i <= 14; ++i) DrawLetterAt(f, i, text, placed);
}

void DrawMarkersAndLabels(window::Form1& f, const std::string& text) {
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenWidth(8);
    canvas.setPenColour(kLetterColour);
    canvas.setFontSize(kLetterPoints);
    Placed placed{};
    for (int i = 1; i <= 14; ++i) {
        DrawDotAt(f, i);
        DrawLetterAt(f, i, text, placed);
    }
}

}  // namespace draw
