#include "lesson/RouteMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "exercise/Readings.h"
#include "form/ControlTable.h"
#include "lesson/CanvasWords.h"
#include "scene/Conversions.h"
#include "toolkit/Ruby.h"

namespace lesson {

namespace {

using exercise::BoxLengths;
using scene::Edge;

constexpr double kPoints = 9.75;
constexpr int kHatches = 16;
constexpr toolkit::Rgb kBlack{0, 0, 0};

struct MapPoint {
    double ef, fg;
};

// Each route with the option button's colour and a hatching of its own, so
// that no reading rests on colour alone: ― for BF, ＼ for BC, ｜ for CD.
struct Region {
    Edge edge;
    const char* name;
    toolkit::Rgb colour;
    MapPoint normal;  // the hatch lines are ef·normal.ef + fg·normal.fg = c
};

constexpr Region kRegions[] = {
    {Edge::BF, "辺BF上", {0, 0, 255}, {0, 1}},
    {Edge::BC, "辺BC上", {0, 128, 0}, {1, 1}},
    {Edge::CD, "辺CD上", {200, 0, 200}, {1, 0}},
};

// The largest EF and FG the map shows: room round the ties, and the box.
double MostShown(BoxLengths b) {
    const double needed = std::max({2 * b.AE, 1.25 * b.EF, 1.25 * b.FG, 10.0});
    return std::ceil(needed / 5) * 5;
}

// The map's square in device pixels of the canvas.
struct Frame {
    double left, top, side, most;
    bool ruby = false;  // the words with their readings
    std::string said(const std::string& text) const {
        return ruby ? exercise::WithReadings(text) : text;
    }
    toolkit::UserPoint at(const toolkit::Canvas& canvas, MapPoint p) const {
        return canvas.fromDevice(left + p.ef / most * side, top + side - p.fg / most * side);
    }
};

// Under the title, with room for its readings whether ふりがな is on or not,
// so that a tap finds the same lengths either way.
Frame FrameOf(const toolkit::Canvas& canvas, BoxLengths b, bool ruby) {
    const toolkit::DeviceRect area = canvas.area();
    const double line = LinePixels(kPoints);
    const double readings = toolkit::kRubyScale * kPoints * 96 / 72;
    const double top = area.y + 10 + 1.5 * line + readings;
    const double side =
        std::max(0.0, std::min(area.width * 0.58, area.height - 4.5 * line - readings));
    return {area.x + 36, top, side, MostShown(b), ruby};
}

std::vector<MapPoint> Polygon(Edge edge, double a, double m) {
    switch (edge) {
        case Edge::BC:
            return {{0, a}, {a, a}, {m, m}, {0, m}};
        case Edge::CD:
            return {{a, 0}, {m, 0}, {m, m}, {a, a}};
        case Edge::BF:
        case Edge::None:
            break;
    }
    return {{0, 0}, {a, 0}, {a, a}, {0, a}};
}

// The part of the line n·p = c inside a convex polygon, if any.
std::optional<std::array<MapPoint, 2>> Clipped(const std::vector<MapPoint>& polygon, MapPoint n,
                                               double c) {
    std::vector<MapPoint> crossings;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MapPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const double sp = n.ef * p.ef + n.fg * p.fg - c, sq = n.ef * q.ef + n.fg * q.fg - c;
        if ((sp > 0 && sq > 0) || (sp < 0 && sq < 0) || sp == sq) continue;
        const double t = sp / (sp - sq);
        crossings.push_back({p.ef + t * (q.ef - p.ef), p.fg + t * (q.fg - p.fg)});
    }
    if (crossings.size() < 2) return std::nullopt;
    const MapPoint d{-n.fg, n.ef};
    const auto along = [d](MapPoint p) { return p.ef * d.ef + p.fg * d.fg; };
    const auto [low, high] =
        std::minmax_element(crossings.begin(), crossings.end(),
                            [&](MapPoint x, MapPoint y) { return along(x) < along(y); });
    if (along(*high) - along(*low) < 1e-9) return std::nullopt;
    return std::array<MapPoint, 2>{*low, *high};
}

void MapLine(toolkit::Canvas& canvas, const Frame& frame, MapPoint from, MapPoint to,
             toolkit::Rgb colour, int width) {
    const toolkit::UserPoint a = frame.at(canvas, from), b = frame.at(canvas, to);
    canvas.setPenStyle(toolkit::PenStyle::Solid);
    canvas.setPenWidth(width);
    canvas.DrawLine(scene::ToSingle(a.x), scene::ToSingle(a.y), scene::ToSingle(b.x),
                    scene::ToSingle(b.y), colour);
}

// The hatch lines kHatches to the map's side, closer in a region narrower
// than a quarter of that, such as BF's square under a small AE, so that
// every region shows its own.
void Hatch(toolkit::Canvas& canvas, const Frame& frame, const Region& region, double a) {
    const double m = frame.most;
    const double narrowest = region.edge == Edge::BF ? a : m - a;
    if (!(narrowest > 0)) return;
    // Never finer than a pixel or so of the map's side.
    const double step = std::max(std::min(m / kHatches, narrowest / 4), m / 256);
    const std::vector<MapPoint> polygon = Polygon(region.edge, a, m);
    // n·p runs from 0 to 2m over the map.
    for (double c = step; c < 2 * m; c += step)
        if (const auto piece = Clipped(polygon, region.normal, c))
            MapLine(canvas, frame, (*piece)[0], (*piece)[1], region.colour, 1);
}

MapPoint Middle(const std::vector<MapPoint>& polygon) {
    MapPoint sum{0, 0};
    for (const MapPoint p : polygon) {
        sum.ef += p.ef;
        sum.fg += p.fg;
    }
    const double n = static_cast<double>(polygon.size());
    return {sum.ef / n, sum.fg / n};
}

double Width(const toolkit::Canvas& canvas, const std::string& text) {
    return toolkit::RubyTextWidth(canvas, text, window::kPGothic, kPoints);
}

// Words centred on a point of the map, in device pixels.
void WordsAt(toolkit::Canvas& canvas, const Frame& frame, MapPoint p, const std::string& text,
             toolkit::Rgb colour) {
    const double x = frame.left + p.ef / frame.most * frame.side;
    const double y = frame.top + frame.side - p.fg / frame.most * frame.side;
    // The words centred there, their readings above them.
    const std::string said = frame.said(text);
    BandedText(canvas, x - Width(canvas, said) / 2,
               y - LinePixels(kPoints) / 2 - toolkit::RubyBand(said, kPoints), said, kPoints,
               colour);
}

// Each axis numbered at 0, at AE, where the ties meet it, and at its end;
// its name between AE and the end, clear of both.
constexpr const char* kCurrentBox = "いまの直方体";

// Where words centred on a point of the map reach, in device pixels.
struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Box WordsBox(const toolkit::Canvas& canvas, const Frame& frame, MapPoint p,
             const std::string& text) {
    const double x = frame.left + p.ef / frame.most * frame.side;
    const double y = frame.top + frame.side - p.fg / frame.most * frame.side;
    const std::string said = frame.said(text);
    const double w = Width(canvas, said) / 2 + 3, h = LinePixels(kPoints) / 2;
    return {x - w, y - h - toolkit::RubyBand(said, kPoints), x + w, y + h};
}

// Above the box's dot, or else below, right or left of it: the first place
// clear of the regions' names.
MapPoint CurrentBoxWordsAt(const toolkit::Canvas& canvas, const Frame& frame, BoxLengths box,
                           const std::vector<Box>& names) {
    const double line = LinePixels(kPoints) / frame.side * frame.most;
    const double half = (Width(canvas, frame.said(kCurrentBox)) / 2 + 8) / frame.side * frame.most;
    const MapPoint tries[] = {{box.EF, box.FG + line},
                              {box.EF, box.FG - line},
                              {box.EF + half, box.FG},
                              {box.EF - half, box.FG}};
    for (const MapPoint p : tries) {
        const Box words = WordsBox(canvas, frame, p, kCurrentBox);
        if (std::none_of(names.begin(), names.end(), [&](const Box& n) { return n.meets(words); }))
            return p;
    }
    return tries[0];
}

void DrawAxes(toolkit::Canvas& canvas, const Frame& frame, double a) {
    const double m = frame.most;
    const MapPoint corners[] = {{0, 0}, {m, 0}, {m, m}, {0, m}};
    for (int i = 0; i < 4; ++i) MapLine(canvas, frame, corners[i], corners[(i + 1) % 4], kBlack, 1);
    const double line = LinePixels(kPoints);
    const double bottom = frame.top + frame.side + 2;
    const auto across = [&](double ef, const std::string& text) {
        const double x = frame.left + ef / m * frame.side;
        BandedText(canvas, x - Width(canvas, text) / 2, bottom, text, kPoints, kBlack);
    };
    const auto up = [&](double fg, const std::string& text) {
        const double y = frame.top + frame.side - fg / m * frame.side;
        BandedText(canvas, frame.left - Width(canvas, text) - 6, y - line / 2, text, kPoints,
                   kBlack);
    };
    BandedText(canvas, frame.left - Width(canvas, "0") - 4, bottom, "0", kPoints, kBlack);
    const std::string most = scene::NumberToText(m);
    across(m, most);
    up(m, most);
    if (a > 0) {
        across(a, scene::NumberToText(a));
        up(a, scene::NumberToText(a));
    }
    across((a + m) / 2, "EF");
    up((a + m) / 2, "FG");
}

void DrawLegend(toolkit::Canvas& canvas, const Frame& frame) {
    const double x = frame.left + frame.side + 18;
    const double line = LinePixels(kPoints);
    for (std::size_t i = 0; i < std::size(kRegions); ++i) {
        const Region& region = kRegions[i];
        const double y = frame.top + 2 * line + 2.2 * line * static_cast<double>(i);
        // A small square of the region's hatching, then its words.
        const double side = line;
        const auto device = [&](double px, double py) { return canvas.fromDevice(px, py); };
        canvas.setPenStyle(toolkit::PenStyle::Solid);
        canvas.setPenWidth(1);
        const auto stroke = [&](double x1, double y1, double x2, double y2) {
            const toolkit::UserPoint from = device(x1, y1), to = device(x2, y2);
            canvas.DrawLine(scene::ToSingle(from.x), scene::ToSingle(from.y), scene::ToSingle(to.x),
                            scene::ToSingle(to.y), region.colour);
        };
        for (int k = 1; k <= 4; ++k) {
            const double t = side * k / 5;
            if (region.normal.ef == 0) {
                stroke(x, y + t, x + side, y + t);
            } else if (region.normal.fg == 0) {
                stroke(x + t, y, x + t, y + side);
            } else {
                stroke(x + t, y, x + side, y + side - t);
                stroke(x, y + t, x + side - t, y + side);
            }
        }
        const std::string words = frame.said(std::string(region.name) + "を通る道");
        BandedText(canvas, x + side + 6, y - toolkit::RubyBand(words, kPoints), words, kPoints,
                   region.colour);
    }
}

}  // namespace

void DrawRouteMap(toolkit::Canvas& canvas, BoxLengths box, bool ruby) {
    canvas.Clear();
    const Frame frame = FrameOf(canvas, box, ruby);
    const double a = box.AE, m = frame.most;
    for (const Region& region : kRegions) Hatch(canvas, frame, region, a);
    // The ties, where two routes are equally short.
    MapLine(canvas, frame, {a, 0}, {a, a}, kBlack, 3);
    MapLine(canvas, frame, {0, a}, {a, a}, kBlack, 3);
    MapLine(canvas, frame, {a, a}, {m, m}, kBlack, 3);
    DrawAxes(canvas, frame, a);
    // Each region's name in its middle, where it fits: BF's square under a
    // small AE leaves its name to the legend rather than cover the axes.
    std::vector<Box> names;
    for (const Region& region : kRegions) {
        const MapPoint middle = Middle(Polygon(region.edge, a, m));
        const Box words = WordsBox(canvas, frame, middle, region.name);
        const double square = a / m * frame.side;
        if (region.edge == Edge::BF &&
            (words.right - words.left > square || words.bottom - words.top > square))
            continue;
        WordsAt(canvas, frame, middle, region.name, region.colour);
        names.push_back(words);
    }
    std::string title = "AE = ";
    title += scene::NumberToText(a);
    title += " のとき、いちばん短い道は？";
    const toolkit::DeviceRect area = canvas.area();
    BandedText(canvas, area.x + 8, area.y + 6, frame.said(title), kPoints, kBlack);
    DrawLegend(canvas, frame);
    const toolkit::UserPoint now = frame.at(canvas, {box.EF, box.FG});
    canvas.setPenWidth(9);
    canvas.DrawDot(scene::ToSingle(now.x), scene::ToSingle(now.y), kBlack);
    canvas.setPenWidth(1);
    WordsAt(canvas, frame, CurrentBoxWordsAt(canvas, frame, box, names), kCurrentBox, kBlack);
}

std::optional<MapLengths> MapLengthsAt(const toolkit::Canvas& canvas, BoxLengths box, double x,
                                       double y) {
    const Frame frame = FrameOf(canvas, box, false);
    const toolkit::DevicePoint p = canvas.toDevice(static_cast<float>(x), static_cast<float>(y));
    if (!(frame.side > 0)) return std::nullopt;
    const double ef = (p.x - frame.left) / frame.side * frame.most;
    const double fg = (frame.top + frame.side - p.y) / frame.side * frame.most;
    if (!(ef >= 0 && ef <= frame.most && fg >= 0 && fg <= frame.most)) return std::nullopt;
    const auto nearest = [](double length) { return std::max(0.5, std::round(length * 2) / 2); };
    return MapLengths{nearest(ef), nearest(fg)};
}

std::string DescribeRouteMap(BoxLengths box) {
    std::string words = "どの道がいちばん短いかの地図。AE = ";
    words += scene::NumberToText(box.AE);
    words +=
        " のとき、EFとFGがどちらもAE以下なら辺BF上、FGがAEとEF以上なら辺BC上、"
        "EFがAEとFG以上なら辺CD上を通る道がいちばん短い。いまの直方体はEF = ";
    words += scene::NumberToText(box.EF);
    words += "、FG = ";
    words += scene::NumberToText(box.FG);
    words += "。";
    return words;
}

}  // namespace lesson
