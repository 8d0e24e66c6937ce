// What the painting puts into the canvas's pixels for each kind of operation
// in its record: styles, widths, colours and the edge of the canvas. Runs at
// one and at two device pixels per pixel.
#include <QBackingStore>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

// The canvas's interior as the widget paints it on the screen, in device
// pixels, without the one-pixel border.
QImage ShownInterior(QWidget* widget) {
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = static_cast<int>(std::lround(shown.devicePixelRatio()));
    QImage interior =
        shown.copy(border, border, shown.width() - 2 * border, shown.height() - 2 * border);
    interior.setDevicePixelRatio(shown.devicePixelRatio());
    return interior;
}

class PixelTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        canvas().Clear();
        ratio_ = canvas().widget()->raster().devicePixelRatio();
    }

    // User coordinates of a point given in pixels of the canvas's interior.
    toolkit::UserPoint user(double x, double y) { return canvas().fromDevice(x + 1, y + 1); }

    // The raster's device pixel under a point given in pixels of the interior.
    QColor pixel(double x, double y) {
        const QImage& raster = canvas().widget()->raster();
        return raster.pixelColor(static_cast<int>(x * ratio_), static_cast<int>(y * ratio_));
    }

    void line(double x1, double y1, double x2, double y2, int width, PenStyle style) {
        const toolkit::UserPoint from = user(x1, y1), to = user(x2, y2);
        canvas().setPenWidth(width);
        canvas().setPenStyle(style);
        canvas().DrawLine(static_cast<float>(from.x), static_cast<float>(from.y),
                          static_cast<float>(to.x), static_cast<float>(to.y), Rgb{0, 0, 0});
    }

    // Device pixels in a row (or column) through a point that pass the test.
    template <typename Test>
    int runThrough(double x, double y, bool across, Test inked) {
        int run = 0;
        for (double d = -20; d <= 20; d += 1 / ratio_)
            if (inked(across ? pixel(x + d, y) : pixel(x, y + d))) ++run;
        return run;
    }

    // With BF chosen, the mouse pressed at F of the start view, and moved a
    // fraction of the way up BF beside it: each move a drag step.
    void pressAtF() {
        clickOption(0);
        const HandBox box;
        b_ = ProjectedByHand(50, 16, box.point(2));
        f_ = ProjectedByHand(50, 16, box.point(6));
        press(f_.x, f_.y);
    }
    void dragUpBF(double t) { moveTo(f_.x + (b_.x - f_.x) * t + 0.1, f_.y + (b_.y - f_.y) * t); }

    double ratio_ = 1;
    toolkit::UserPoint b_, f_;
};

bool Dark(const QColor& c) {
    return c.lightness() < 128;
}

bool Blue(const QColor& c) {
    return c.blue() > 200 && c.red() < 128 && c.green() < 128;
}

TEST_F(PixelTest, ADottedLineHasGapsAndASolidOneHasNone) {
    const struct {
        PenStyle style;
        bool gaps;
    } cases[] = {{PenStyle::Dotted, true}, {PenStyle::Solid, false}};
    double row = 100.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style == PenStyle::Dotted ? "dotted" : "solid");
        line(50, row, 250, row, 1, c.style);
        int inked = 0, blank = 0;
        for (double x = 60; x < 240; x += 1 / ratio_) {
            const bool any = Dark(pixel(x, row)) || Dark(pixel(x, row - 1 / ratio_));
            const bool none = pixel(x, row).lightness() > 240 &&
                              pixel(x, row - 1 / ratio_).lightness() > 240 &&
                              pixel(x, row + 1 / ratio_).lightness() > 240;
            inked += any;
            blank += none;
        }
        EXPECT_GT(inked, 20);
        if (c.gaps) {
            EXPECT_GT(blank, 20);
        } else {
            EXPECT_EQ(blank, 0);
        }
        row += 40;
    }
}

TEST_F(PixelTest, LinesAndDotsAreAsWideAsTheirPen) {
    line(50, 300.5, 250, 300.5, 4, PenStyle::Solid);
    EXPECT_NEAR(runThrough(150, 300.5, false, Dark), 4 * ratio_, 1 + ratio_ / 2)
        << "a 4-pixel string";
    const toolkit::UserPoint centre = user(300, 200);
    canvas().setPenWidth(8);
    canvas().DrawDot(static_cast<float>(centre.x), static_cast<float>(centre.y), {0, 0, 255});
    EXPECT_NEAR(runThrough(300, 200, true, Blue), 8 * ratio_, 1 + ratio_ / 2) << "across";
    EXPECT_NEAR(runThrough(300, 200, false, Blue), 8 * ratio_, 1 + ratio_ / 2) << "down";
}

// A thick line is drawn with flat ends and a disc stamped on each end and
// corner; where two pieces of a curve run on almost straight the disc is
// left out, and no gap may show.
TEST_F(PixelTest, ThickLinesHaveRoundEndsAndCornersAndNoGapWhereTheyRunOnStraight) {
    // One line: round past its end, not square.
    line(50, 150.5, 150, 150.5, 4, PenStyle::Solid);
    EXPECT_TRUE(Dark(pixel(151, 150.5))) << "the end is not flat";
    EXPECT_FALSE(Dark(pixel(151.6, 152.2))) << "the end is not square";
    // A right-angled corner: its outer corner rounded over.
    line(300, 100.5, 400, 100.5, 4, PenStyle::Solid);
    line(400, 100.5, 400, 200.5, 4, PenStyle::Solid);
    EXPECT_TRUE(Dark(pixel(400.5, 99.5))) << "the corner";
    EXPECT_FALSE(Dark(pixel(401.6, 98.6))) << "the corner is not square";
    // Two pieces turning 5°: the outer side of the joint stays covered.
    const double rise = 100 * std::tan(5 * 3.14159265358979 / 180);
    line(50, 250.5, 150, 250.5, 4, PenStyle::Solid);
    line(150, 250.5, 250, 250.5 - rise, 4, PenStyle::Solid);
    for (const double x : {149.5, 150.0, 150.5}) EXPECT_TRUE(Dark(pixel(x, 251.6))) << x;
}

TEST_F(PixelTest, ALetterIsPaintedInItsColour) {
    const toolkit::UserPoint at = user(200, 200);
    canvas().setPenColour({255, 0, 0});
    canvas().setFontName("HGS創英角ﾎﾟｯﾌﾟ体");
    canvas().setFontSize(16);
    canvas().setTextX(static_cast<float>(at.x));
    canvas().setTextY(static_cast<float>(at.y));
    canvas().DrawText("A");
    int red = 0, other = 0;
    for (double y = 200; y < 225; y += 1 / ratio_) {
        for (double x = 200; x < 220; x += 1 / ratio_) {
            const QColor c = pixel(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
            if (c.lightness() < 200 && c.red() < 128) ++other;
        }
    }
    EXPECT_GT(red, 15 * ratio_ * ratio_);
    EXPECT_EQ(other, 0) << "no ink of another colour";
    EXPECT_EQ(pixel(198, 198), QColor(255, 255, 255)) << "nothing above or left of its corner";
}

TEST_F(PixelTest, ADotCentredJustOutsideStillShowsItsInnerPart) {
    const toolkit::UserPoint left = canvas().fromDevice(1 - 2, 1 + 150);
    canvas().setPenWidth(8);
    canvas().DrawDot(static_cast<float>(left.x), static_cast<float>(left.y), {0, 0, 255});
    EXPECT_TRUE(Blue(pixel(0, 150)));
    EXPECT_TRUE(Blue(pixel(1, 150)));
    EXPECT_FALSE(Blue(pixel(3, 150))) << "only the part that reaches in";
}

// A drag step begins as the step before did; that part comes from a kept
// copy of the raster. The picture must be the one a full paint gives.
TEST_F(PixelTest, APictureThatReusesItsUnchangedPartIsTheSameAsAFullPaint) {
    pressAtF();
    for (const double t : {0.2, 0.4, 0.6, 0.8}) {
        SCOPED_TRACE(t);
        dragUpBF(t);
        const QImage reused = canvas().widget()->raster().copy();
        canvas().widget()->onRasterLost();  // paints the whole record afresh
        EXPECT_EQ(canvas().widget()->raster(), reused);
    }
    release(0, 0);
    setBar("HScroll1", 60);  // a picture that departs at once
    const QImage turned = canvas().widget()->raster().copy();
    canvas().widget()->onRasterLost();
    EXPECT_EQ(canvas().widget()->raster(), turned);
}

// During a drag the screen shows the kept part with the rest of the picture
// painted over it there; read back, the raster must hold the same picture.
TEST_F(PixelTest, ADragStepOnTheScreenIsThePictureInTheRaster) {
    pressAtF();
    for (const double t : {0.2, 0.3, 0.5, 0.7}) {
        SCOPED_TRACE(t);
        dragUpBF(t);
        if (t < 0.5) continue;  // the first steps keep the common part
        const QImage shown = ShownInterior(canvas().widget());
        EXPECT_EQ(shown, canvas().widget()->raster().convertToFormat(QImage::Format_RGB32));
        canvas().widget()->onRasterLost();
        EXPECT_EQ(shown, canvas().widget()->raster().convertToFormat(QImage::Format_RGB32));
    }
    release(0, 0);
}

// The canvas paints at most one picture a frame of the screen. Moves that
// come faster leave the screen behind for a moment; once the frame comes it
// shows the last of them.
TEST_F(PixelTest, TheScreenCatchesUpWithMovesFasterThanItsFrames) {
    QWidget* widget = canvas().widget();
    const auto onScreen = [widget] {
        // The window's pixels as they were last sent to the screen.
        const auto* sent =
            dynamic_cast<const QImage*>(widget->window()->backingStore()->paintDevice());
        if (sent == nullptr) return QImage();
        const qreal ratio = sent->devicePixelRatio();
        const QPoint at = widget->mapTo(widget->window(), QPoint(1, 1)) * ratio;
        const int border = static_cast<int>(std::lround(ratio));
        return sent
            ->copy(at.x(), at.y(), static_cast<int>(widget->width() * ratio) - 2 * border,
                   static_cast<int>(widget->height() * ratio) - 2 * border)
            .convertToFormat(QImage::Format_RGB32);
    };
    pressAtF();
    for (const double t : {0.2, 0.3, 0.4, 0.5, 0.6}) {
        dragUpBF(t);
        QCoreApplication::processEvents();
    }
    const QImage last = canvas().widget()->raster().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() == last; }, 5000));
    release(0, 0);
}

// A length that nearly cancels another once put the bend point about 8e15
// units away. The mirrored box keeps it on its edge, and the string ends at G.
TEST(NearlyCancellingLengths, TheStringEndsAtItsEndOnTheScreen) {
    VirtualClock clock;
    auto window = MakeWindow(clock);
    window->show();
    QCoreApplication::processEvents();
    const auto typeText = [&](const char* name, const char* text) {
        window->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
    };
    typeText("Text3(1)", "-4.9999999999999991");
    QRadioButton* bf = window->findChild<QRadioButton*>("Option1(0)");
    QTest::mouseClick(bf, Qt::LeftButton, Qt::NoModifier, QPoint(8, bf->height() / 2));
    window->findChild<QScrollBar*>("HScroll1")->setValue(174);
    window->findChild<QScrollBar*>("VScroll1")->setValue(18);
    QCoreApplication::processEvents();
    const toolkit::qt::QtPictureBox& canvas = window->canvas();
    std::vector<CanvasOp> drawn;
    for (const CanvasOp& op : canvas.record())
        if (op.kind == CanvasOp::Kind::Line) drawn.push_back(op);
    ASSERT_EQ(drawn.size(), kAxisAndFaceLines + 2);
    const CanvasOp& piece = drawn.back();  // from the bend point to G
    const toolkit::DevicePoint far = canvas.toDevice(piece.x1, piece.y1);
    const toolkit::DevicePoint g = canvas.toDevice(piece.x2, piece.y2);
    ASSERT_LT(std::hypot(far.x - g.x, far.y - g.y), canvas.widget()->width())
        << "the bend point is on the box";
    const double length = std::hypot(g.x - far.x, g.y - far.y);
    const double ux = (g.x - far.x) / length, uy = (g.y - far.y) / length;
    const QImage& raster = canvas.widget()->raster();
    const double ratio = raster.devicePixelRatio();
    int navyBefore = 0, navyBeyond = 0;
    for (int k = 8; k <= 40; ++k) {
        for (const int sign : {-1, 1}) {
            const QPoint at(static_cast<int>((g.x - 1 + sign * k * ux) * ratio),
                            static_cast<int>((g.y - 1 + sign * k * uy) * ratio));
            if (!raster.rect().contains(at)) continue;
            const QColor c = raster.pixelColor(at);
            const bool navy = c.blue() > 90 && c.blue() < 170 && c.red() < 50 && c.green() < 50;
            (sign < 0 ? navyBefore : navyBeyond) += navy;
        }
    }
    EXPECT_GT(navyBefore, 5) << "the string runs into G";
    EXPECT_EQ(navyBeyond, 0) << "and stops there";
}

}  // namespace
