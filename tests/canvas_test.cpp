// The canvas core on its own: user coordinates, the record of the picture,
// and what it lets through to the raster.
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace toolkit;

// A raster that remembers what reached it.
class RasterProbe : public Canvas {
  public:
    DeviceRect area{0, 0, 680, 500};
    std::vector<std::pair<DevicePoint, DevicePoint>> strokes;
    std::vector<DevicePoint> dots;
    std::vector<DevicePoint> texts;
    int fills = 0;
    using Canvas::replay;
    double textAscent(const std::string&, double) const override { return 0; }
    double textWidth(const std::string&, const std::string&, double) const override { return 0; }

  protected:
    DeviceRect interior() const override { return area; }
    void fillBackground(Rgb) override {
        ++fills;
        strokes.clear();
        dots.clear();
        texts.clear();
    }
    void strokeLines(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                     PenStyle style) override {
        for (const DeviceLine& line : lines) strokes.push_back({line.from, line.to});
        onStroke(lines, colour, width, style);
    }
    void fillDot(DevicePoint centre, int, Rgb) override {
        dots.push_back(centre);
        onDot(centre);
    }
    virtual void onStroke(const std::vector<DeviceLine>&, Rgb, int, PenStyle) {}
    virtual void onDot(DevicePoint) {}
    void paintText(DevicePoint topLeft, const std::string&, const std::string&, double,
                   Rgb) override {
        texts.push_back(topLeft);
    }
};

TEST(UserScale, DeviceUnitsUntilAScaleIsSet) {
    RasterProbe canvas;
    EXPECT_EQ(canvas.scaleWidth(), 680);
    EXPECT_EQ(canvas.scaleHeight(), 500);
    canvas.SetScale(-3.6f, 3, 3.2f, -2);
    EXPECT_FLOAT_EQ(canvas.scaleWidth(), 6.8f);
    EXPECT_FLOAT_EQ(canvas.scaleHeight(), -5);
}

TEST(UserScale, MapsTheCanvasCoordinateSystem) {
    // An interior of 680 x 500 with r = 5: 100 pixels a unit both ways and the
    // origin 360 from the left, 300 from the top.
    RasterProbe canvas;
    canvas.SetScale(-3.6f, 3, 3.2f, -2);
    const struct {
        float x, y;
        double px, py;
    } cases[] = {{0, 0, 360, 300}, {-3.6f, 3, 0, 0}, {3.2f, -2, 680, 500}, {1, 1, 460, 200}};
    for (const auto& c : cases) {
        const DevicePoint p = canvas.toDevice(c.x, c.y);
        EXPECT_NEAR(p.x, c.px, 1e-4);
        EXPECT_NEAR(p.y, c.py, 1e-4);
        const UserPoint back = canvas.fromDevice(c.px, c.py);
        EXPECT_NEAR(back.x, c.x, 1e-6);
        EXPECT_NEAR(back.y, c.y, 1e-6);
    }
    // Twice as wide afterwards: the units stretch across only.
    canvas.area.width = 1360;
    EXPECT_NEAR(canvas.toDevice(1, 0).x - canvas.toDevice(0, 0).x, 200, 1e-3);
    EXPECT_NEAR(canvas.toDevice(0, 0).y - canvas.toDevice(0, 1).y, 100, 1e-3);
}

TEST(UserScale, SettingOneExtentKeepsTheOtherInDeviceUnits) {
    UserScale scale;
    const DeviceRect client{0, 0, 721, 596};
    scale.setScaleHeight(8100, client);
    EXPECT_EQ(scale.scaleWidth(client), 721);
    scale.setScaleWidth(12000, client);
    EXPECT_EQ(scale.scaleHeight(client), 8100);
    EXPECT_EQ(scale.scaleWidth(client), 12000);
}

TEST(UserScale, AnAreaWithoutExtentMapsOntoItsCorner) {
    const ScreenMapping empty(0, 0, 40, 27, DeviceRect{0, 0, 0, 0});
    const UserPoint p = empty.fromDevice(10, 10);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    const ScreenMapping flat(0, 0, 0, 0, DeviceRect{0, 0, 100, 100});
    const DevicePoint q = flat.toDevice(5, 5);
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(CanvasRecord, HoldsTheOperationsOfTheCurrentPictureOnly) {
    RasterProbe canvas;
    canvas.SetScale(-3.6f, 3, 3.2f, -2);
    canvas.DrawLine(0, 0, 1, 1);
    canvas.Clear();
    canvas.setPenColour({1, 2, 3});
    canvas.setPenWidth(2);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.DrawLine(0, 0, 1, 1);
    canvas.DrawLine(0, 0, 1, 1, {9, 9, 9});
    canvas.setPenWidth(8);
    canvas.DrawDot(0.5f, 0.5f, {0, 0, 255});
    canvas.setFontName("HGS創英角ﾎﾟｯﾌﾟ体");
    canvas.setFontSize(16);
    canvas.setTextX(1);
    canvas.setTextY(2);
    canvas.DrawText("A");
    canvas.DrawText(" ");  // a space leaves no mark

    const auto& record = canvas.record();
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].colour, (Rgb{1, 2, 3}));
    EXPECT_EQ(record[0].width, 2);
    EXPECT_EQ(record[0].style, PenStyle::Dotted);
    EXPECT_EQ(record[1].colour, (Rgb{9, 9, 9}));
    EXPECT_EQ(record[2].kind, CanvasOp::Kind::Dot);
    EXPECT_EQ(record[2].width, 8);
    EXPECT_EQ(record[2].colour, (Rgb{0, 0, 255}));
    EXPECT_EQ(record[3].kind, CanvasOp::Kind::Text);
    EXPECT_EQ(record[3].text, "A");
    EXPECT_EQ(record[3].fontName, "HGS創英角ﾎﾟｯﾌﾟ体");
    EXPECT_EQ(record[3].fontSize, 16);
    EXPECT_EQ(record[3].x1, 1);
    EXPECT_EQ(record[3].y1, 2);
    EXPECT_EQ(record[3].colour, (Rgb{1, 2, 3}));
    EXPECT_EQ(canvas.clearCount(), 1);
}

TEST(CanvasRaster, ClipsHugeCoordinatesAndDropsNonFiniteOnes) {
    RasterProbe canvas;
    canvas.SetScale(-3.6f, 3, 3.2f, -2);
    const float huge = std::numeric_limits<float>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    canvas.DrawLine(-huge, 0, huge, 0);  // across the whole canvas
    canvas.DrawLine(nan, 0, 1, 1);
    canvas.DrawLine(0, 0, inf, 1);
    canvas.DrawLine(100, 100, 200, 200);  // wholly outside
    canvas.DrawDot(nan, 0, {0, 0, 0});
    canvas.DrawDot(1e30f, 0, {0, 0, 0});
    canvas.setTextX(inf);
    canvas.DrawText("A");

    ASSERT_EQ(canvas.strokes.size(), 1u);
    const auto& [from, to] = canvas.strokes[0];
    for (const DevicePoint& p : {from, to}) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GE(p.x, -10);
        EXPECT_LE(p.x, 690);
    }
    EXPECT_NEAR(from.y, 300, 1e-3);
    EXPECT_TRUE(canvas.dots.empty());
    EXPECT_TRUE(canvas.texts.empty());
    // The record holds only what has a place: the huge line, the one outside
    // and the far dot.
    ASSERT_EQ(canvas.record().size(), 3u);
    for (const CanvasOp& op : canvas.record())
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                    std::isfinite(op.y2));
}

// How far a device point lies from the line through two others, worked out
// in long double.
long double OffTheLine(DevicePoint p, DevicePoint a, DevicePoint b) {
    const long double dx = static_cast<long double>(b.x) - a.x;
    const long double dy = static_cast<long double>(b.y) - a.y;
    const long double cross =
        dx * (static_cast<long double>(p.y) - a.y) - dy * (static_cast<long double>(p.x) - a.x);
    return std::fabs(cross) / std::sqrt(dx * dx + dy * dy);
}

TEST(CanvasRaster, APaintedPieceLiesOnItsTrueLineHoweverFarItsEnds) {
    // Device pixels straight: user (x, y) is device (x, -y) plus the corner.
    const struct {
        const char* what;
        float x1, y1, x2, y2;
    } cases[] = {
        {"one end at 1e13", 300, -200, 1e13f, -3e12f},
        {"one end at 1e16", 300, -200, -8e15f, 2.5e15f},
        {"one end at 1e30", 100, -400, 3e30f, -1e30f},
        {"the far end first", -8e15f, 2.5e15f, 300, -200},
        {"the far end first at 1e18", 4e18f, 1e18f, 20, -480},
        {"both ends far, across", -1e17f, 1e15f, 1e17f, -1e15f},
        {"both ends far, steep", 1e15f, -1e18f, -1e15f, 1e18f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RasterProbe canvas;
        canvas.SetScale(0, 0, 680, -500);
        canvas.DrawLine(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(canvas.strokes.size(), 1u);
        const DevicePoint a = canvas.toDevice(c.x1, c.y1), b = canvas.toDevice(c.x2, c.y2);
        // The raster may be handed the piece either way round.
        auto [from, to] = canvas.strokes[0];
        if (std::hypot(from.x - a.x, from.y - a.y) > std::hypot(to.x - a.x, to.y - a.y))
            std::swap(from, to);
        EXPECT_LE(OffTheLine(from, a, b), 1) << from.x << ", " << from.y;
        EXPECT_LE(OffTheLine(to, a, b), 1) << to.x << ", " << to.y;
        for (const DevicePoint& p : {from, to}) {
            EXPECT_GE(p.x, -4);
            EXPECT_LE(p.x, 684);
            EXPECT_GE(p.y, -4);
            EXPECT_LE(p.y, 504);
        }
        if (std::fabs(c.x1) < 1000) {
            EXPECT_EQ(from.x, a.x) << "the end inside stays where it is";
            EXPECT_EQ(from.y, a.y);
        }
        if (std::fabs(c.x2) < 1000) {
            EXPECT_EQ(to.x, b.x) << "the end inside stays where it is";
            EXPECT_EQ(to.y, b.y);
        }
    }
}

TEST(CanvasRaster, ACanvasWithoutExtentPaintsNothing) {
    for (const DeviceRect area : {DeviceRect{0, 0, 680, 0}, DeviceRect{0, 0, 0, 500}}) {
        RasterProbe canvas;
        canvas.area = area;
        canvas.Clear();
        canvas.DrawLine(0, 0, 10, 10);
        canvas.DrawDot(1, 1, {0, 0, 255});
        canvas.setTextX(1);
        canvas.DrawText("A");
        canvas.replay();
        EXPECT_EQ(canvas.fills, 0);
        EXPECT_TRUE(canvas.strokes.empty() && canvas.dots.empty() && canvas.texts.empty());
        EXPECT_EQ(canvas.record().size(), 3u) << "the picture is still recorded";
    }
}

TEST(CanvasRaster, ReplayPaintsTheWholePictureAgain) {
    RasterProbe canvas;
    canvas.SetScale(-3.6f, 3, 3.2f, -2);
    canvas.Clear();
    canvas.DrawLine(0, 0, 1, 1);
    canvas.DrawDot(0, 0, {0, 0, 255});
    canvas.area.width = 1360;  // the widget grew: the raster is new
    canvas.replay();
    ASSERT_EQ(canvas.strokes.size(), 1u);
    EXPECT_NEAR(canvas.strokes[0].second.x, 720 + 200, 1e-3);
    EXPECT_EQ(canvas.dots.size(), 1u);
}

// A raster that is kept, as the window's is, painted only as it is shown.
class KeepingProbe : public RasterProbe {
  public:
    using Canvas::finishPicture;
    int kept = 0;
    int restored = 0;

  protected:
    bool keepsRaster() const override { return true; }
    void keepRaster() override {
        ++kept;
        keptStrokes_ = strokes;
    }
    bool restoreKeptRaster() override {
        ++restored;
        strokes = keptStrokes_;
        paintFrom(keptLength());
        return true;
    }

  private:
    std::vector<std::pair<DevicePoint, DevicePoint>> keptStrokes_;
};

TEST(CanvasRaster, APictureIsPaintedWhenShownFromThePartPaintedBefore) {
    KeepingProbe canvas;
    canvas.SetScale(0, 0, 680, -500);
    // Each line in a colour of its own, so that no two make a run.
    const auto lines = [&](std::initializer_list<float> ends) {
        canvas.Clear();
        for (const float end : ends)
            canvas.DrawLine(0, 0, end, -100, {static_cast<unsigned char>(end), 0, 0});
    };
    // Where each line painted ends, in user units across.
    const auto endsPainted = [&] {
        std::vector<double> ends;
        for (const auto& [from, to] : canvas.strokes)
            ends.push_back(std::round(canvas.fromDevice(to.x, to.y).x));
        return ends;
    };
    lines({10, 20, 30});
    EXPECT_EQ(canvas.fills, 0);
    EXPECT_TRUE(canvas.strokes.empty()) << "nothing is painted before the picture is shown";
    canvas.finishPicture();
    EXPECT_EQ(endsPainted(), (std::vector<double>{10, 20, 30}));

    // Departing after two lines, the picture is painted whole and those two
    // are kept.
    lines({10, 20, 40});
    canvas.finishPicture();
    EXPECT_EQ(canvas.fills, 2);
    EXPECT_EQ(canvas.kept, 1);
    EXPECT_EQ(endsPainted(), (std::vector<double>{10, 20, 40}));

    // A picture cleared before it was shown is never painted, and the next
    // one still follows the one painted last: the kept part and one line.
    lines({90});
    lines({10, 20, 50});
    canvas.finishPicture();
    EXPECT_EQ(canvas.fills, 2);
    EXPECT_EQ(canvas.restored, 1);
    EXPECT_EQ(endsPainted(), (std::vector<double>{10, 20, 50}));
}

// A run of lines of one colour is stroked together, each line once; a kept
// raster never ends inside one, or an edge in it would be stroked twice.
TEST(CanvasRaster, TheKeptPartEndsWhereARunOfOneColourBegins) {
    KeepingProbe canvas;
    canvas.SetScale(0, 0, 680, -500);
    const Rgb red{255, 0, 0}, black{0, 0, 0};
    struct Line {
        float end;
        Rgb colour;
    };
    const auto picture = [&](std::initializer_list<Line> lines) {
        canvas.Clear();
        for (const Line& line : lines) canvas.DrawLine(0, 0, line.end, -100, line.colour);
        canvas.finishPicture();
    };
    picture({{5, red}, {10, black}, {20, black}});
    picture({{5, red}, {10, black}, {30, black}});
    EXPECT_EQ(canvas.kept, 1) << "the red line, before the black run";
    EXPECT_EQ(canvas.fills, 2);

    // Sharing only black lines with the picture before, nothing is kept.
    picture({{10, black}, {20, black}});
    picture({{10, black}, {40, black}});
    EXPECT_EQ(canvas.kept, 1);
    EXPECT_EQ(canvas.fills, 4);

    // A kept part that would end inside the new picture's run is not used.
    picture({{10, black}, {20, red}});
    EXPECT_EQ(canvas.kept, 2) << "the black line, before the red one";
    picture({{10, black}, {60, black}});
    EXPECT_EQ(canvas.restored, 0);
    EXPECT_EQ(canvas.fills, 6);
    EXPECT_EQ(canvas.strokes.size(), 2u);
}

// A picture's lines, in pixels straight (user (x, y) is device (x, -y)), and
// what the raster is asked to do with them, in order.
class StrokeLog : public KeepingProbe {
  public:
    std::vector<std::string> log;

  protected:
    void onStroke(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                  PenStyle style) override {
        std::string entry = "stroke " + std::to_string(colour.r) + " w" + std::to_string(width) +
                            (style == PenStyle::Dotted ? " dotted:" : ":");
        for (const DeviceLine& line : lines) entry += " " + Point(line.from) + "-" + Point(line.to);
        log.push_back(entry);
    }
    void onDot(DevicePoint centre) override { log.push_back("dot " + Point(centre)); }

  private:
    static std::string Point(DevicePoint p) {
        return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
};

TEST(CanvasRaster, EachPensLinesAreStrokedTogetherOnceEachWithRoundEndsAsDots) {
    StrokeLog canvas;
    canvas.SetScale(0, 0, 680, -500);
    const Rgb black{0, 0, 0}, red{200, 0, 0};
    canvas.Clear();
    canvas.setPenWidth(3);
    // A corner, and the first edge again the other way round, as the face
    // beside it draws it.
    canvas.DrawLine(10, -10, 100, -10, black);
    canvas.DrawLine(100, -10, 100, -100, black);
    canvas.DrawLine(100, -10, 10, -10, black);
    canvas.setPenWidth(1);
    canvas.DrawLine(10, -200, 10, -250, black);
    // Back to the first pen, still in black: with the first lines. Two pieces
    // of a curve turning 3° at (300, 10) need no round end between them;
    // three lines meeting at (500, 10) do.
    canvas.setPenWidth(3);
    canvas.DrawLine(200, -10, 300, -10, black);
    canvas.DrawLine(300, -10, 400, -15, black);
    canvas.DrawLine(500, -10, 600, -10, black);
    canvas.DrawLine(500, -10, 500, -100, black);
    canvas.DrawLine(500, -10, 400, -100, black);
    canvas.DrawLine(10, -300, 60, -300, red);
    canvas.DrawDot(60, -400, red);
    canvas.setPenStyle(PenStyle::Dotted);
    canvas.DrawLine(10, -450, 60, -450, red);
    canvas.finishPicture();

    // Each pen's run in one call, in the order the pens came; the dots of a
    // run in any order, but before whatever follows it.
    const std::vector<std::string> strokes = {
        "stroke 0 w3: 10,10-100,10 100,10-100,100 200,10-300,10 300,10-400,15 400,100-500,10 "
        "500,10-500,100 500,10-600,10",
        "stroke 0 w1: 10,200-10,250",
        "stroke 200 w3: 10,300-60,300",
        "stroke 200 w3 dotted: 10,450-60,450",
    };
    const std::vector<std::vector<std::string>> dotsAfter = {
        {"dot 10,10", "dot 100,10", "dot 100,100", "dot 200,10", "dot 400,15", "dot 400,100",
         "dot 500,10", "dot 500,100", "dot 600,10"},
        {},
        {"dot 10,300", "dot 60,300", "dot 60,400"},
        {},
    };
    const std::vector<std::string>& log = canvas.log;
    ASSERT_EQ(log.size(), 16u) << ::testing::PrintToString(log);
    std::size_t at = 0;
    for (std::size_t run = 0; run < strokes.size(); ++run) {
        SCOPED_TRACE(strokes[run]);
        // Lines of one pen may come in any order, each once and either way round.
        std::string stroked = log[at++];
        EXPECT_EQ(stroked.substr(0, stroked.find(':')),
                  strokes[run].substr(0, strokes[run].find(':')));
        const auto pieces = [](const std::string& entry) {
            std::vector<std::string> out;
            std::string rest = entry.substr(entry.find(':') + 1);
            std::size_t from = 0;
            while (from < rest.size()) {
                std::size_t next = rest.find(' ', from + 1);
                if (next == std::string::npos) next = rest.size();
                std::string piece = rest.substr(from + 1, next - from - 1);
                const std::size_t dash = piece.find('-');
                const std::string a = piece.substr(0, dash), b = piece.substr(dash + 1);
                out.push_back(a < b ? a + "-" + b : b + "-" + a);
                from = next;
            }
            std::sort(out.begin(), out.end());
            return out;
        };
        EXPECT_EQ(pieces(stroked), pieces(strokes[run]));
        std::vector<std::string> dots(log.begin() + at, log.begin() + at + dotsAfter[run].size());
        at += dotsAfter[run].size();
        std::vector<std::string> expected = dotsAfter[run];
        std::sort(dots.begin(), dots.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dots, expected);
    }
}

}  // namespace
