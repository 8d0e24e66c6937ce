#include "lesson/Lesson.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "exercise/LengthPanel.h"
#include "exercise/Readings.h"
#include "exercise/Route.h"
#include "exercise/ShortestCheck.h"
#include "exercise/StringLength.h"
#include "form/ControlTable.h"
#include "form/Form1.h"
#include "lesson/CanvasWords.h"
#include "lesson/Card.h"
#include "lesson/RouteMap.h"
#include "scene/Conversions.h"
#include "scene/Projection.h"
#include "solids/MenuExercise.h"
#include "toolkit/Faces.h"
#include "toolkit/Ruby.h"
#include "window/EdgeLengths.h"

namespace lesson {

namespace {

using scene::Edge;

constexpr toolkit::Rgb kLegColour{200, 90, 0};
constexpr toolkit::Rgb kWorkingColour{0, 0, 0};
constexpr double kWorkingPoints = 10;
constexpr double kMarkPixels = 10;
// After the menu item's caption while a task's link holds it on.
constexpr const char* kSetByTask = "（課題で指定）";

// The items of the menu 「授業」 in its order.
enum Item { kPredictFirst, kMap, kRuby, kUdFace };

const char* MenuItemName(Item item) {
    return window::LessonMenu().items[static_cast<std::size_t>(item)].name;
}

// "辺BF上", as its option button says.
const char* OptionCaption(Edge edge) {
    std::string name = "Option1(";
    name += std::to_string(static_cast<int>(edge) - 1);
    name += ')';
    return window::DefinitionOf(name).caption;
}

// Longer than any string the exercises can have, a box of 1,000,000 on
// every side included, and short enough to write in the working.
constexpr double kLargestPrediction = 10000000;

// A prediction as the pupil typed it, read; or why it cannot be.
struct Prediction {
    double value = 0;
    std::string written;  // in plain forms: "9.5", "3√10"
    std::string refusal;  // empty for a prediction taken
};

// Digits with at most one point, of any length: more than fifteen whole
// digits read as too large to hold.
std::optional<double> Decimal(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.find('.', point + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view whole = text.substr(0, point);
    const std::size_t lead = std::min(whole.find_first_not_of('0'), whole.size());
    if (whole.size() - lead > 15) return INFINITY;
    // Places past the fifteenth change nothing the working writes.
    return scene::PlainDecimal(text.substr(0, std::min<std::size_t>(text.size(), 24)));
}

// What a 中学3年 pupil writes for a length, in half-width or full-width
// figures and with blanks round it: a decimal, "√74", "3√10".
Prediction ReadPrediction(const std::string& typed) {
    const std::string plain = scene::ToPlainForms(typed);
    const std::size_t first = plain.find_first_not_of(' ');
    const std::size_t last = plain.find_last_not_of(' ');
    Prediction p;
    if (first != std::string::npos) p.written = plain.substr(first, last - first + 1);
    std::string_view written(p.written);
    // A sign before it reads as a number, refused as one below 0.
    const bool negative = written.starts_with('-');
    if (negative) written.remove_prefix(1);
    constexpr std::string_view kRoot = "√";
    const std::size_t root = written.find(kRoot);
    std::optional<double> value;
    if (root == std::string_view::npos) {
        value = Decimal(written);
    } else {
        const std::string_view coefficient = written.substr(0, root);
        const std::optional<double> times = coefficient.empty() ? 1.0 : Decimal(coefficient);
        const std::optional<double> radicand = Decimal(written.substr(root + kRoot.size()));
        if (times && radicand) value = *times * std::sqrt(*radicand);
    }
    if (value && negative) value = -*value;
    if (!value) {
        p.refusal = "ひもの長さの予想を数で入れてください。例：9.5、√74、3√10";
    } else if (!(*value > 0)) {
        p.refusal = "ひもの長さは0より長くなります。0より大きい数で予想しましょう。";
    } else if (!(*value <= kLargestPrediction)) {
        p.refusal = "その数は大きすぎて、予想の欄には書けません。10000000までの数で入れてください。";
    }
    p.value = value.value_or(0);
    return p;
}

// "辺BC上と辺CD上".
std::string Named(const std::vector<Edge>& edges) {
    std::string names;
    for (const Edge edge : edges) {
        if (!names.empty()) names += "と";
        names += OptionCaption(edge);
    }
    return names;
}

std::string PredictionLine(const scene::Scene& s) {
    std::string line = "予想 ";
    if (s.predictedEdge > 0) {
        line += OptionCaption(static_cast<Edge>(s.predictedEdge));
        line += "・";
    }
    // A root the pupil wrote is exact; a decimal is their "about".
    if (s.predictedText.find("√") == std::string::npos) line += "約";
    line += s.predictedText;
    // A root the pupil wrote, in the decimals the difference is taken in.
    if (s.predictedText.find("√") != std::string::npos) {
        line += " ≈ ";
        line += scene::TwoPlaces(s.predictedLength);
    }
    return line;
}

// ○ or ×, naming every shortest route: those the pupil missed, or those
// as short as the pupil's.
std::string Verdict(const scene::Scene& s) {
    const exercise::BoxLengths box = exercise::DrawnBox(s);
    const Edge predicted = static_cast<Edge>(s.predictedEdge);
    std::vector<Edge> shortest = exercise::ShortestEdges(box);
    if (!exercise::IsShortestRoute(predicted, box))
        return "× いちばん短いのは" + Named(shortest) + "を通る道";
    std::erase(shortest, predicted);
    if (shortest.empty()) return "○ 予想した道がいちばん短い";
    return "○ 予想した道がいちばん短い（" + Named(shortest) + "を通る道も同じ長さ）";
}

// A length a pupil reads as it is where it is a whole number of halves,
// "= 40", and otherwise to two places, "≈ 8.60".
std::string EqualOrAbout(double length) {
    if (scene::WholeHalves(length) >= 0) return "= " + scene::NumberToText(length);
    return "≈ " + scene::TwoPlaces(length);
}

// The prediction, the working, and how the prediction came out: against
// the shortest string, which the task asks for, beside the pupil's own
// route where the pupil chose one.
std::vector<std::string> ResultLines(const window::Form1& f, const solids::MenuExercise& shown,
                                     const exercise::ShortestCheck& check) {
    const scene::Scene& s = f.scene;
    std::vector<std::string> lines{PredictionLine(s)};
    lines.insert(lines.end(), check.working.begin(), check.working.end());
    if (s.predictedEdge > 0) lines.push_back(Verdict(s));
    const double shortest = shown.shortestOfTask(f, check);
    if (s.predictedRouteLength > 0) {
        lines.push_back("予想した道のひもの長さ " + EqualOrAbout(s.predictedRouteLength));
        lines.push_back("いちばん短いひもの長さ " + EqualOrAbout(shortest));
    }
    lines.push_back("予想との差 " + scene::TwoPlaces(std::fabs(s.predictedLength - shortest)));
    return lines;
}

bool NetFullyOpen(const window::Form1& f) {
    return f.ui.HScroll5.visible() && f.ui.HScroll5.value() == 90;
}

struct ScreenStep {
    double x, y;  // user units of one device pixel across and down
};

ScreenStep PixelStep(const toolkit::Canvas& canvas) {
    const toolkit::UserPoint origin = canvas.fromDevice(0, 0);
    const toolkit::UserPoint across = canvas.fromDevice(1, 0);
    const toolkit::UserPoint down = canvas.fromDevice(0, 1);
    return {across.x - origin.x, down.y - origin.y};
}

void Line(toolkit::Canvas& canvas, scene::ScreenPoint a, scene::ScreenPoint b) {
    canvas.DrawLine(scene::ToSingle(a.x), scene::ToSingle(a.y), scene::ToSingle(b.x),
                    scene::ToSingle(b.y));
}

// Beside the middle of a leg, on the side away from the triangle; slid
// along the leg, the least it must, where that meets a letter of the
// figure, as a short leg's caption would meet its end's letter.
void LegCaption(toolkit::Canvas& canvas, scene::ScreenPoint a, scene::ScreenPoint b,
                scene::ScreenPoint away, const std::string& caption, ScreenStep pixel) {
    // A leg the working does not measure stays bare.
    if (caption.empty()) return;
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    double ox = mx - away.x, oy = my - away.y;
    const double reach = std::hypot(ox / pixel.x, oy / pixel.y);
    if (reach > 0) {
        ox /= reach;
        oy /= reach;
    }
    const double width = canvas.textWidth(caption, canvas.faceOf(window::kPGothic), kWorkingPoints);
    const double height = LinePixels(kWorkingPoints);
    // Its middle 16 pixels out from the leg's, moved in where that would
    // cut it at the canvas's edge.
    const toolkit::DevicePoint middle = canvas.toDevice(scene::ToSingle(mx + ox * 16),
                                                        scene::ToSingle(my + oy * 16));
    const toolkit::DevicePoint from = canvas.toDevice(scene::ToSingle(a.x), scene::ToSingle(a.y));
    const toolkit::DevicePoint to = canvas.toDevice(scene::ToSingle(b.x), scene::ToSingle(b.y));
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const toolkit::DeviceRect area = canvas.area();
    const auto inside = [](double start, double size, double edge, double room) {
        return std::clamp(start, edge + 2, std::max(edge + 2, edge + room - 2 - size));
    };
    const auto placed = [&](double shift) {
        const double along = length > 0 ? shift / length : 0;
        return toolkit::DevicePoint{
            inside(middle.x + along * (to.x - from.x) - width / 2, width, area.x, area.width),
            inside(middle.y + along * (to.y - from.y) - height / 2, height, area.y, area.height)};
    };
    // Only the texts within reach of the caption as it slides are measured:
    // the figure's letters stand within a few ems of their points.
    const double reachX = length / 2 + width + 80, reachY = length / 2 + height + 80;
    std::vector<toolkit::DeviceRect> letters;
    for (const toolkit::CanvasOp& op : canvas.record()) {
        if (op.kind != toolkit::CanvasOp::Kind::Text) continue;
        const toolkit::DevicePoint at = canvas.toDevice(op.x1, op.y1);
        if (std::fabs(at.x - middle.x) > reachX || std::fabs(at.y - middle.y) > reachY) continue;
        letters.push_back({at.x, at.y, canvas.textWidth(op.text, op.fontName, op.fontSize),
                           op.fontSize * 96 / 72 * 1.2});
    }
    const auto clear = [&](toolkit::DevicePoint topLeft) {
        return std::none_of(letters.begin(), letters.end(), [&](const toolkit::DeviceRect& r) {
            return topLeft.x < r.x + r.width && r.x < topLeft.x + width &&
                   topLeft.y < r.y + r.height && r.y < topLeft.y + height;
        });
    };
    // Slid no further than the canvas reaches: on a canvas squeezed to a
    // sliver the leg may run far past it, and every place beyond is kept
    // inside at its edge.
    const double most = std::min(length / 2, area.width + area.height);
    toolkit::DevicePoint topLeft = placed(0);
    for (int shift = 1; !clear(topLeft) && shift <= most; ++shift) {
        if (clear(placed(shift))) {
            topLeft = placed(shift);
        } else if (clear(placed(-shift))) {
            topLeft = placed(-shift);
        }
    }
    const toolkit::UserPoint at = canvas.fromDevice(topLeft.x, topLeft.y);
    canvas.setTextX(scene::ToSingle(at.x));
    canvas.setTextY(scene::ToSingle(at.y));
    canvas.DrawText(caption);
}

void DrawTriangle(window::Form1& f, const exercise::ShortestCheck& check) {
    toolkit::PictureBox& canvas = f.ui.Picture1(1);
    const std::array<scene::SpacePoint, 3>& t = *check.triangle;
    const scene::ScreenPoint start = scene::Projected(f.scene, t[0]);
    const scene::ScreenPoint corner = scene::Projected(f.scene, t[1]);
    const scene::ScreenPoint end = scene::Projected(f.scene, t[2]);
    const ScreenStep pixel = PixelStep(canvas);
    canvas.setPenColour(kLegColour);
    canvas.setPenStyle(toolkit::PenStyle::Solid);
    canvas.setPenWidth(2);
    Line(canvas, start, corner);
    Line(canvas, corner, end);
    // The hypotenuse thin, so that the string the pupil drew still shows
    // where it runs the same way.
    canvas.setPenWidth(1);
    Line(canvas, start, end);
    canvas.setFontName(window::kPGothic);
    canvas.setFontSize(kWorkingPoints);
    const scene::ScreenPoint middle{(start.x + corner.x + end.x) / 3,
                                    (start.y + corner.y + end.y) / 3};
    LegCaption(canvas, start, corner, middle, check.firstLeg, pixel);
    LegCaption(canvas, corner, end, middle, check.secondLeg, pixel);
    if (!check.rightAngle) return;
    // The right angle's square, kMarkPixels along each leg.
    const auto toward = [&](scene::ScreenPoint to) {
        const double dx = (to.x - corner.x) / pixel.x, dy = (to.y - corner.y) / pixel.y;
        const double n = std::hypot(dx, dy);
        return n > 0 ? scene::ScreenPoint{dx / n * kMarkPixels * pixel.x,
                                          dy / n * kMarkPixels * pixel.y}
                     : scene::ScreenPoint{};
    };
    const scene::ScreenPoint u = toward(start), v = toward(end);
    const scene::ScreenPoint m1{corner.x + u.x, corner.y + u.y};
    const scene::ScreenPoint m2{corner.x + u.x + v.x, corner.y + u.y + v.y};
    const scene::ScreenPoint m3{corner.x + v.x, corner.y + v.y};
    Line(canvas, m1, m2);
    Line(canvas, m2, m3);
    // The corner the working names, outside the triangle beside the square.
    if (!check.cornerLetter.empty())
        LegCaption(canvas, corner, corner, {m2.x, m2.y}, check.cornerLetter, pixel);
}

// How many of the picture's letters, and then of its lines, a block of the
// canvas in device pixels would cover.
struct Covered {
    int letters = 0, lines = 0;
    bool operator<(const Covered& o) const {
        return letters != o.letters ? letters < o.letters : lines < o.lines;
    }
    bool none() const { return letters == 0 && lines == 0; }
};

// Pixels kept between the working and anything of the picture.
constexpr double kClearance = 6;
// The three axes, dotted through the whole canvas, are the first lines of
// every picture (draw::BeginScene); the working may cross them.
constexpr std::size_t kAxisLines = 9;

bool Overlap(toolkit::DeviceRect a, toolkit::DeviceRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

toolkit::DeviceRect Grown(toolkit::DeviceRect r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// A text's box in device pixels, as wide as the canvas measures it and a
// line high.
toolkit::DeviceRect TextBox(const toolkit::Canvas& canvas, const toolkit::CanvasOp& op) {
    const toolkit::DevicePoint at = canvas.toDevice(op.x1, op.y1);
    return {at.x, at.y, canvas.textWidth(op.text, op.fontName, op.fontSize),
            LinePixels(op.fontSize)};
}

Covered CoveredBy(const toolkit::Canvas& canvas, toolkit::DeviceRect block) {
    Covered covered;
    const std::vector<toolkit::CanvasOp>& record = canvas.record();
    for (std::size_t i = 0; i < record.size(); ++i) {
        const toolkit::CanvasOp& op = record[i];
        if (op.kind == toolkit::CanvasOp::Kind::Text) {
            covered.letters += Overlap(Grown(TextBox(canvas, op), kClearance), block);
        } else if (op.kind == toolkit::CanvasOp::Kind::Dot) {
            const toolkit::DevicePoint at = canvas.toDevice(op.x1, op.y1);
            const double r = op.width / 2.0 + kClearance;
            covered.letters += Overlap({at.x - r, at.y - r, 2 * r, 2 * r}, block);
        } else if (i >= kAxisLines) {
            const double half = op.width / 2.0 + kClearance;
            covered.lines += toolkit::SegmentMeetsRect(canvas.toDevice(op.x1, op.y1), canvas.toDevice(op.x2, op.y2),
                                     Grown(block, half));
        }
    }
    return covered;
}

// The working's block in device pixels.
struct Block {
    double width = 0, height = 0;
};

// Where on the canvas the block covers nothing of the picture: a corner,
// the top left first, or else the first such place from the top; none
// where there is no such place.
std::optional<toolkit::DeviceRect> ClearPlace(const toolkit::Canvas& canvas, Block block) {
    const toolkit::DeviceRect area = canvas.area();
    const double left = area.x + 8, right = area.x + area.width - 8 - block.width;
    const double top = area.y + 6, bottom = area.y + area.height - 6 - block.height;
    if (right < left || bottom < top) return std::nullopt;
    for (const double y : {top, bottom})
        for (const double x : {left, right}) {
            const toolkit::DeviceRect place{x, y, block.width, block.height};
            if (CoveredBy(canvas, place).none()) return place;
        }
    constexpr double kStep = 8;
    for (double y = top; y <= bottom; y += kStep)
        for (double x = left; x <= right; x += kStep) {
            const toolkit::DeviceRect place{x, y, block.width, block.height};
            if (CoveredBy(canvas, place).none()) return place;
        }
    return std::nullopt;
}

// In the corner of the canvas where it covers the fewest of the picture's
// letters and lines, the top left first among equals.
toolkit::DeviceRect LeastCoveringCorner(const toolkit::Canvas& canvas, Block block) {
    const toolkit::DeviceRect area = canvas.area();
    const double left = area.x + 8, right = area.x + area.width - 8 - block.width;
    const double top = area.y + 6, bottom = area.y + area.height - 6 - block.height;
    toolkit::DeviceRect best{left, top, block.width, block.height};
    Covered fewest = CoveredBy(canvas, best);
    for (const toolkit::DeviceRect corner :
         {toolkit::DeviceRect{right, top, block.width, block.height},
          toolkit::DeviceRect{left, bottom, block.width, block.height},
          toolkit::DeviceRect{right, bottom, block.width, block.height}}) {
        const Covered covered = CoveredBy(canvas, corner);
        if (covered < fewest) {
            fewest = covered;
            best = corner;
        }
    }
    return best;
}

// The lines as the pupil reads them, with their readings while ふりがな is on.
std::vector<std::string> Said(const window::Form1& f, const std::vector<std::string>& lines) {
    std::vector<std::string> said;
    for (const std::string& line : lines)
        said.push_back(f.scene.ruby ? exercise::WithReadings(line) : line);
    return said;
}

Block BlockOf(toolkit::Canvas& canvas, const std::vector<std::string>& said, double points) {
    Block block;
    for (const std::string& line : said) {
        block.width =
            std::max(block.width, toolkit::RubyTextWidth(canvas, line, window::kPGothic, points));
        block.height += LinePixels(line, points);
    }
    return block;
}

void DrawWorkingAt(toolkit::Canvas& canvas, const std::vector<std::string>& said,
                   toolkit::DeviceRect place, double points) {
    double y = place.y;
    for (const std::string& line : said) {
        BandedText(canvas, place.x, y, line, points, kWorkingColour);
        y += LinePixels(line, points);
    }
}

// The room the working needs beside or under the figure: its block with the
// margins of its place and the width of a letter, as the figure's letters
// stand beside its points.
Block RoomFor(Block block) {
    constexpr double kLetterRoom = 24;
    return {block.width + 16 + kLetterRoom, block.height + 12 + kLetterRoom};
}

// The working's words no smaller than this, their readings still legible.
constexpr double kWorkingFloorPoints = 8;

// The largest size of the working, down to the floor in half points, that
// stands whole on the canvas and leaves the figure beside or under it at
// least half the canvas's shorter side; the floor where none does.
double PointsLeavingRoom(toolkit::Canvas& canvas, const std::vector<std::string>& said) {
    const toolkit::DeviceRect area = canvas.area();
    const double wanted = std::min(area.width, area.height) / 2;
    for (double points = kWorkingPoints; points > kWorkingFloorPoints; points -= 0.5) {
        const Block room = RoomFor(BlockOf(canvas, said, points));
        const double beside =
            room.height <= area.height ? std::min(area.width - room.width, area.height) : 0;
        const double under =
            room.width <= area.width ? std::min(area.width, area.height - room.height) : 0;
        if (std::max(beside, under) >= wanted) return points;
    }
    return kWorkingFloorPoints;
}

void DrawTriangleWhereShown(window::Form1& f, const exercise::ShortestCheck& check) {
    if (check.triangle && NetFullyOpen(f)) DrawTriangle(f, check);
}

// The working where it covers nothing of the picture. Where no such place
// is left, an exercise beyond the box frames its figure anew beside or under
// the working's room (solids::Redraw keeps it free) and draws the triangle
// again; the box, or a figure that still leaves none, takes the corner that
// covers least.
void DrawCheck(window::Form1& f, const solids::MenuExercise& shown) {
    const std::optional<exercise::ShortestCheck> check = shown.shortestCheck(f);
    if (!check) return;
    toolkit::PictureBox& canvas = f.ui.Picture1(1);
    scene::Scene& s = f.scene;
    DrawTriangleWhereShown(f, *check);
    const std::vector<std::string> said = Said(f, ResultLines(f, shown, *check));
    // Once a room is kept, the working keeps its size there, so that it
    // does not change from one picture of a drag to the next.
    double points = s.workingRoomWidth > 0 ? s.workingRoomPoints : kWorkingPoints;
    Block block = BlockOf(canvas, said, points);
    std::optional<toolkit::DeviceRect> place = ClearPlace(canvas, block);
    if (!place && shown.figureMakesRoom()) {
        points = PointsLeavingRoom(canvas, said);
        block = BlockOf(canvas, said, points);
        const Block room = RoomFor(block);
        if (s.workingRoomWidth != room.width || s.workingRoomHeight != room.height) {
            s.workingRoomWidth = room.width;
            s.workingRoomHeight = room.height;
            s.workingRoomPoints = points;
            shown.redraw(f);
            DrawTriangleWhereShown(f, *check);
        }
        place = ClearPlace(canvas, block);
    }
    DrawWorkingAt(canvas, said, place ? *place : LeastCoveringCorner(canvas, block), points);
}

void ShowPredictionControls(window::Form1& f, bool shown) {
    f.ui.predictionLabel.setVisible(shown);
    f.ui.predictionBox.setVisible(shown);
    f.ui.checkButton.setVisible(shown);
}

void HidePanel(window::Form1& f) {
    if (!f.ui.panelCheckBox.value()) return;
    f.ui.panelCheckBox.turnOff();
    exercise::panelCheckBox_Click(f);
}

void ShowPanel(window::Form1& f) {
    f.ui.panelCheckBox.setVisible(true);
    f.ui.panelCheckBox.turnOn();
    exercise::panelCheckBox_Click(f);
}

void GlideOntoNet(window::Form1& f, const solids::MenuExercise& shown) {
    if (f.scene.netViewState != 0) return;
    shown.glideOntoNet(f);
}

}  // namespace

void SetPredictFirst(window::Form1& f, const solids::MenuExercise& shown, bool on) {
    scene::Scene& s = f.scene;
    s.predictFirst = on;
    s.predictionChecked = false;
    s.checkDrawnAtPicture = -1;
    f.ui.form.CheckMenuItem(MenuItemName(kPredictFirst), on);
    f.ui.predictionBox.setText("");
    ShowPredictionControls(f, on);
    if (on) {
        // The map would tell which route wins before the pupil says.
        if (s.mapShown) SetMapShown(f, shown, false);
        HidePanel(f);
        f.ui.panelCheckBox.setVisible(false);
    } else {
        f.ui.panelCheckBox.setVisible(true);
    }
    shown.offerRoutesAnew(f);
    shown.redraw(f);
}

void LockPredictFirst(window::Form1& f, bool locked) {
    f.scene.predictFirstLocked = locked;
    std::string caption = window::LessonMenu().items[kPredictFirst].caption;
    if (locked) caption += kSetByTask;
    f.ui.form.CaptionMenuItem(MenuItemName(kPredictFirst), caption);
}

void SetMapShown(window::Form1& f, const solids::MenuExercise& shown, bool on) {
    scene::Scene& s = f.scene;
    if (on && !shown.hasMap()) {
        f.ui.form.Notify("地図は直方体の問題で使えます。");
        on = false;
    } else if (on && scene::AnswerHidden(s)) {
        f.ui.form.Notify("予想をたしかめてから地図を開きましょう。");
        on = false;
    }
    s.mapShown = on;
    s.mapDrawnAtPicture = -1;
    f.ui.form.CheckMenuItem(MenuItemName(kMap), on);
    if (!on && shown.hasMap()) shown.redraw(f);
}

void MapMouseDown(window::Form1& f, float x, float y) {
    const std::optional<MapLengths> picked =
        MapLengthsAt(f.ui.Picture1(1), exercise::DrawnBox(f.scene), x, y);
    if (!picked) return;
    f.ui.Text3(1).setText(scene::NumberToText(picked->EF));
    f.ui.Text3(2).setText(scene::NumberToText(picked->FG));
    window::Command1_Click(f);
}

void SetRuby(window::Form1& f, const solids::MenuExercise& shown, bool on) {
    f.scene.ruby = on;
    f.ui.form.CheckMenuItem(MenuItemName(kRuby), on);
    f.ui.form.ShowReadings(on);
    // The canvas's words drawn again, with their readings or without.
    shown.redraw(f);
}

void SetUdFace(window::Form1& f, bool on) {
    f.scene.udFont = on;
    f.ui.form.CheckMenuItem(MenuItemName(kUdFace), on);
    const std::string face = on ? toolkit::kUdFace : "";
    f.ui.Picture1(1).setFaceForAll(face);
    f.ui.lengthGraph.setFaceForAll(face);
    f.ui.lengthPanel.setFaceForAll(face);
    f.ui.form.UseUdFace(on);
}

void mnuLesson_Click(window::Form1& f, const solids::MenuExercise& shown, int index) {
    scene::Scene& s = f.scene;
    switch (index) {
        case kPredictFirst:
            if (s.predictFirstLocked) {
                // The menu may have ticked itself off already.
                f.ui.form.CheckMenuItem(MenuItemName(kPredictFirst), true);
                f.ui.form.Notify("この課題では、予想してからたしかめます。先生が決めています。");
                break;
            }
            SetPredictFirst(f, shown, !s.predictFirst);
            break;
        case kMap:
            SetMapShown(f, shown, !s.mapShown);
            break;
        case kRuby:
            SetRuby(f, shown, !s.ruby);
            break;
        case kUdFace:
            SetUdFace(f, !s.udFont);
            break;
        default:
            break;
    }
}

void TakeUpRemembered(window::Form1& f, const solids::MenuExercise& shown,
                      const std::string& item) {
    if (item == MenuItemName(kRuby)) SetRuby(f, shown, true);
    if (item == MenuItemName(kUdFace)) SetUdFace(f, true);
}

void checkButton_Click(window::Form1& f, const solids::MenuExercise& shown) {
    scene::Scene& s = f.scene;
    if (!s.predictFirst) return;
    const Prediction predicted = ReadPrediction(f.ui.predictionBox.text());
    if (!predicted.refusal.empty()) {
        f.ui.form.Notify(predicted.refusal);
        return;
    }
    const std::string notReady = shown.notReadyToCheck(f);
    if (!notReady.empty()) {
        f.ui.form.Notify(notReady);
        return;
    }
    s.predictedLength = predicted.value;
    s.predictedText = predicted.written;
    shown.keepPredictedChoice(f);
    s.predictionChecked = true;
    s.checkedAtResets = s.screenResets;
    s.workingRoomWidth = s.workingRoomHeight = s.workingRoomPoints = 0;
    s.checkDrawnAtPicture = -1;
    ShowPredictionControls(f, false);
    ShowPanel(f);
    shown.offerRoutesAnew(f);
    // The shortest route drawn before the glide, which opens its net.
    shown.redraw(f);
    GlideOntoNet(f, shown);
}

namespace {

// A caption with its readings while ふりがな is on, whatever the handlers
// last wrote there, and without them once it is off.
template <typename Control>
void ShowReadingsOn(Control& control, bool ruby) {
    const std::string caption = control.caption();
    const std::string shown = ruby ? exercise::WithReadings(caption) : toolkit::RubyWords(caption);
    if (shown != caption) control.setCaption(shown);
}

// Every caption of the window: the labels, the buttons, the option buttons
// and the check box.
void ShowReadings(window::Form1& f) {
    window::Controls& ui = f.ui;
    const bool ruby = f.scene.ruby;
    for (toolkit::Label* label : {&ui.w, &ui.Label2, &ui.Label3, &ui.Label4, &ui.predictionLabel})
        ShowReadingsOn(*label, ruby);
    for (int i = 0; i <= 2; ++i) {
        ShowReadingsOn(ui.Label5(i), ruby);
        ShowReadingsOn(ui.Option1(i), ruby);
    }
    for (int i = 0; i <= 3; ++i) ShowReadingsOn(ui.Label6(i), ruby);
    for (toolkit::CommandButton* button :
         {&ui.Command1, &ui.Command2, &ui.Command3, &ui.Command4, &ui.Command5, &ui.Command6,
          &ui.Command7, &ui.Command8, &ui.Command9, &ui.copyFigureButton, &ui.saveFigureButton, &ui.fourthUpButton,
          &ui.fourthDownButton, &ui.shareButton, &ui.checkButton, &ui.cardButton})
        ShowReadingsOn(*button, ruby);
    ShowReadingsOn(ui.panelCheckBox, ruby);
}

// What the lesson adds to each new picture of the canvas: the map in its
// place, drawn again whenever the box drew itself, or the check over it.
void DrawOntoNewPicture(window::Form1& f, const solids::MenuExercise& shown) {
    scene::Scene& s = f.scene;
    toolkit::PictureBox& canvas = f.ui.Picture1(1);
    if (s.mapShown && canvas.clearCount() != s.mapDrawnAtPicture) {
        DrawRouteMap(canvas, exercise::DrawnBox(s), s.ruby);
        s.mapDrawnAtPicture = canvas.clearCount();
    }
    if (s.predictFirst && !scene::AnswerHidden(s) && canvas.clearCount() != s.checkDrawnAtPicture) {
        DrawCheck(f, shown);
        s.checkDrawnAtPicture = canvas.clearCount();
    }
}

}  // namespace

void AfterMove(window::Form1& f, const solids::MenuExercise& shown) {
    DrawOntoNewPicture(f, shown);
}

void AfterEvent(window::Form1& f, const solids::MenuExercise& shown) {
    scene::Scene& s = f.scene;
    ShowReadings(f);
    if (s.mapShown && !shown.hasMap()) SetMapShown(f, shown, false);
    if (s.predictFirst) {
        if (s.predictionChecked && s.checkedAtResets != s.screenResets) {
            // A new box or a new start: a new prediction.
            s.predictionChecked = false;
            s.checkDrawnAtPicture = -1;
            f.ui.predictionBox.setText("");
        }
        // Once checked, the prediction stands in the working on the canvas.
        ShowPredictionControls(f, scene::AnswerHidden(s));
        if (scene::AnswerHidden(s)) {
            HidePanel(f);
            f.ui.panelCheckBox.setVisible(false);
        }
    }
    DrawOntoNewPicture(f, shown);
    // Said after the box's own words, which describe the box under the map.
    if (s.mapShown) f.ui.Picture1(1).setDescription(DescribeRouteMap(exercise::DrawnBox(s)));
}

namespace {

// The card's words, after its title: the lengths given, then what the pupil
// has done so far.
std::vector<std::string> CardLines(window::Form1& f, const solids::MenuExercise& shown) {
    const scene::Scene& s = f.scene;
    std::vector<std::string> lines;
    std::string sizes = "長さ ";
    for (int i = 0; i <= 3; ++i) {
        if (!f.ui.Text3(i).visible()) continue;
        if (i > 0) sizes += "  ";
        sizes += toolkit::RubyWords(f.ui.Label6(i).caption());
        sizes += f.ui.Text3(i).text();
    }
    lines.push_back(sizes);
    const std::optional<exercise::ShortestCheck> check = shown.shortestCheck(f);
    if (!check) {
        lines.push_back("ひもをかける辺をまだ選んでいません");
        return lines;
    }
    // Before the check even the string's length as drawn can be the answer.
    if (scene::AnswerHidden(s)) {
        lines.push_back("予想はまだたしかめていません");
        return lines;
    }
    std::string nowLine = "いまのひもの長さ ";
    nowLine += scene::TwoPlaces(shown.stringLength(f));
    lines.push_back(nowLine);
    if (s.predictFirst) {
        const std::vector<std::string> result = ResultLines(f, shown, *check);
        lines.insert(lines.end(), result.begin(), result.end());
    } else {
        lines.insert(lines.end(), check->working.begin(), check->working.end());
    }
    return lines;
}

}  // namespace

void cardButton_Click(window::Form1& f, const solids::MenuExercise& shown) {
    toolkit::PictureBox& picture = f.ui.Picture1(1);
    const toolkit::DeviceRect figure = picture.area();
    const std::string face = picture.faceOf(window::Form1Definition().face);
    const toolkit::Form& form = f.ui.form;
    const auto widthOf = [&](const std::string& text, double pixels, bool bold) {
        return form.cardTextWidth(text, face, pixels, bold);
    };
    f.ui.form.SaveCard(LayOutCard(toolkit::RubyWords(f.ui.w.caption()), CardLines(f, shown), face,
                                  figure.width, figure.height, widthOf));
}

}  // namespace lesson
