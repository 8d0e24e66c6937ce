#include "twopoints/Band.h"

#include <cmath>

#include "draw/Curves.h"
#include "scene/Conversions.h"
#include "twopoints/BoxDimensions.h"
#include "twopoints/Net.h"
#include "twopoints/Picture.h"

namespace twopoints {

namespace {

constexpr Face kRound[] = {Face::PlusX, Face::PlusY, Face::MinusX, Face::MinusY};

// The choices of k on the option buttons, as shares of AE.
constexpr double kShareOfAE[] = {0, 0.5, 1};

double KOf(const scene::Scene& s) {
    return kShareOfAE[std::clamp(s.chosenOption, 0, 2)] * s.solidDimensions[0];
}

double HalfRound(const BoxSize& box) {
    return box.ef + box.fg;
}

// A point of the side edge at a height above its bottom end, by vertices.
SpacePoint OnSideEdge(const BoxSize& box, int top, int bottom, double height) {
    const SpacePoint t = Vertex(box, top), b = Vertex(box, bottom);
    const double share = box.ae > 0 ? height / box.ae : 0;
    return {b.x + share * (t.x - b.x), b.y + share * (t.y - b.y), b.z + share * (t.z - b.z)};
}

class Band : public solids::LineExercise {
  public:
    const char* name() const override { return "直方体"; }
    std::string task(const scene::Scene&) const override {
        return "直方体の側面を辺AE上のSからTまで1周するひもの長さを短くしたい";
    }
    std::array<const char*, 3> hints() const override {
        return {"側面の展開図はどんな形？", "ひもの長さはそれで本当に最短？",
                "点Pをドラッグして,ひもがいちばん短くなるところを探そう。"};
    }
    std::span<const solids::Dimension> dimensions(const scene::Scene&) const override {
        return kBoxDimensions;
    }
    std::string refusal(const solids::Dimensions&) const override { return {}; }
    solids::NetView netView(const scene::Scene&) const override { return {0, 0}; }

    void start(scene::Scene& s) const override {
        LineExercise::start(s);
        s.chosenOption = 2;
    }

    void draw(scene::Scene& s, toolkit::Canvas& canvas, double unfoldDegrees) const override {
        const BoxSize box = BoxOf(s);
        const double k = KOf(s);
        DrawBox(s, canvas, box);
        const Route route = BandRoute(box, k, s.placeOfP * box.ae);
        const OpenedRoute opened(box, route, 0, unfoldDegrees);
        if (unfoldDegrees > 0) DrawOpenedFaces(s, canvas, box, route, opened, 0);
        const BandEnds ends = EndsOfBand(box, k);
        const SpacePoint start = OnSideEdge(box, 0, 4, ends.start);
        const SpacePoint end = OnSideEdge(box, 0, 4, ends.end);
        DrawString(s, canvas, opened, PathOf(route, start, end));
        // Each vertex of the strip once, where its face has carried it.
        DrawLetters(s, canvas,
                    {{"S", start},
                     {"T", opened.at(3, end)},
                     {"P", opened.at(1, OnSideEdge(box, 2, 6, s.placeOfP * box.ae))}},
                    NetVertices(box, route, opened));
    }

    std::vector<SpacePoint> outline(const scene::Scene& s, double unfoldDegrees) const override {
        const BoxSize box = BoxOf(s);
        const Route route = BandRoute(box, KOf(s), s.placeOfP * box.ae);
        const OpenedRoute opened(box, route, 0, unfoldDegrees);
        std::vector<SpacePoint> points;
        for (int i = 0; i < 4; ++i)
            for (const SpacePoint c : Corners(box, kRound[i]))
                points.push_back(InScene(opened.at(i, c)));
        return points;
    }

    std::array<std::string, 3> choices(const scene::Scene&) const override {
        return {"k=0", "k=AE/2", "k=AE"};
    }
    void choose(scene::Scene& s, int choice) const override { s.chosenOption = choice; }

    std::vector<exercise::PanelLine> panelLines(const scene::Scene& s) const override {
        const BoxSize box = BoxOf(s);
        const double k = KOf(s);
        return {
            {"いまの長さ ", exercise::InDecimals(length(s, s.placeOfP)), ""},
            {"最短 ", exercise::WrittenHypotenuse(2 * HalfRound(box), k), ""},
            {k == 0 ? "（帯の長さ 2(EF + FG)）" : "（展開図の帯の対角線）", {}, ""},
        };
    }

    // The strip of the four sides: once round 2(EF + FG), then up k from S.
    exercise::ShortestCheck check(const scene::Scene& s) const override {
        const BoxSize box = BoxOf(s);
        const double k = KOf(s);
        exercise::ShortestCheck check;
        check.length = ShortestBand(box, k);
        std::string round = scene::NumberToText(box.ef);
        for (const double side : {box.fg, box.ef, box.fg}) {
            round += " + ";
            round += scene::NumberToText(side);
        }
        const exercise::WrittenLength written = exercise::WrittenHypotenuse(2 * HalfRound(box), k);
        if (k <= 0) {
            check.working.push_back("ST = " + round);
            std::string length = "= ";
            length += exercise::AsWritten(written);
            check.working.push_back(length);
            return check;
        }
        const BandEnds ends = EndsOfBand(box, k);
        const Route route = BandRoute(box, k, ends.start);
        const OpenedRoute opened(box, route, 0, 90);
        check.triangle = {InScene(OnSideEdge(box, 0, 4, ends.start)),
                          InScene(opened.at(3, OnSideEdge(box, 0, 4, ends.start))),
                          InScene(opened.at(3, OnSideEdge(box, 0, 4, ends.end)))};
        check.firstLeg = round;
        check.secondLeg = scene::NumberToText(k);
        check.working = exercise::PythagorasWorking("ST", {round, 2 * HalfRound(box)},
                                                    {check.secondLeg, k}, written);
        return check;
    }

  protected:
    // P on CG, from G at 0 to C at 1, turning with the face BCGF.
    Line lineOfP(const scene::Scene& s, double unfoldDegrees) const override {
        const BoxSize box = BoxOf(s);
        const OpenedRoute opened(box, BandRoute(box, KOf(s), s.placeOfP * box.ae), 0,
                                 unfoldDegrees);
        return {InScene(opened.at(1, Vertex(box, 6))), InScene(opened.at(1, Vertex(box, 2)))};
    }
    std::array<const char*, 2> lineEnds() const override { return {"G", "C"}; }
    double length(const scene::Scene& s, double placeOfP) const override {
        const BoxSize box = BoxOf(s);
        return BandLength(box, KOf(s), placeOfP * box.ae);
    }
    double shortest(const scene::Scene& s) const override { return ShortestBand(BoxOf(s), KOf(s)); }
    double placeOfShortest(const scene::Scene& s) const override {
        const BoxSize box = BoxOf(s);
        const BandEnds ends = EndsOfBand(box, KOf(s));
        return (ends.start + ends.end) / 2 / box.ae;
    }
};

}  // namespace

BandEnds EndsOfBand(const BoxSize& box, double k) {
    const double start = (box.ae - k) / 2;
    return {start, start + k};
}

double BandLength(const BoxSize& box, double k, double p) {
    const BandEnds ends = EndsOfBand(box, k);
    return std::hypot(HalfRound(box), p - ends.start) + std::hypot(HalfRound(box), ends.end - p);
}

double ShortestBand(const BoxSize& box, double k) {
    return std::hypot(2 * HalfRound(box), k);
}

Route BandRoute(const BoxSize& box, double k, double p) {
    const BandEnds ends = EndsOfBand(box, k);
    Route route;
    route.faces.assign(std::begin(kRound), std::end(kRound));
    // Heights where the straight pieces cross BF and DH, on the strip.
    const double share = box.ef / HalfRound(box);
    const double heights[3] = {ends.start + (p - ends.start) * share, p,
                               p + (ends.end - p) * share};
    const int tops[3] = {1, 2, 3}, bottoms[3] = {5, 6, 7};
    for (int i = 0; i < 3; ++i) {
        const Segment edge{Vertex(box, bottoms[i]), Vertex(box, tops[i])};
        route.edges.push_back(edge);
        route.crossings.push_back(box.ae > 0 ? heights[i] / box.ae : 0);
    }
    route.length = BandLength(box, k, p);
    return route;
}

const solids::SolidExercise& BandExercise() {
    static const Band exercise;
    return exercise;
}

}  // namespace twopoints
