// The figure's SVG as another program draws it: rsvg-convert, as a worksheet
// editor or a converter would, must put every letter where the window's PNG
// has it.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "support/WindowFixture.h"
#include "toolkit/SvgFigure.h"

namespace {

using namespace testing_support;

struct Ink {
    double x = 0, y = 0;
    int count = 0;
};

bool IsRed(const QImage& image, int x, int y) {
    if (!image.rect().contains(x, y)) return false;
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

// The middle of the red ink of one letter, searched in a box around where the
// letter was asked to hang, in pixels of the figure. A pixel counts where it
// lies inside a stroke, with red on two sides: the red axis near a letter is
// single dots, and would pull the middle its own way.
Ink RedInk(const QImage& image, const QRectF& around) {
    Ink ink;
    double sumX = 0, sumY = 0;
    const QRect box = around.toAlignedRect().intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int sides = IsRed(image, x - 1, y) + IsRed(image, x + 1, y) +
                              IsRed(image, x, y - 1) + IsRed(image, x, y + 1);
            if (IsRed(image, x, y) && sides >= 2) {
                sumX += x;
                sumY += y;
                ++ink.count;
            }
        }
    if (ink.count > 0) {
        ink.x = sumX / ink.count;
        ink.y = sumY / ink.count;
    }
    return ink;
}

class FigureRenderTest : public WindowFixture {};

TEST_F(FigureRenderTest, RsvgPutsEveryLetterWhereThePngHasIt) {
    const toolkit::qt::QtPictureBox& picture = canvas();
    const QImage png = picture.widget()->raster().convertToFormat(QImage::Format_RGB32);
    const double ratio = png.devicePixelRatio();
    QTemporaryDir dir;
    const QString svgPath = dir.filePath("figure.svg"), rendered = dir.filePath("figure.png");
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(QByteArray::fromStdString(toolkit::SvgFigure(picture)));
    svg.close();
    const toolkit::DeviceRect area = picture.area();
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"--zoom", QString::number(ratio), "-o", rendered, svgPath});
    ASSERT_TRUE(rsvg.waitForFinished(30000)) << "rsvg-convert did not run";
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    const QImage drawn = QImage(rendered).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull());

    int letters = 0;
    for (const CanvasOp& op : picture.record()) {
        if (op.kind != CanvasOp::Kind::Text) continue;
        const toolkit::DevicePoint at = picture.toDevice(op.x1, op.y1);
        const double size = op.fontSize * 96 / 72;
        // The letter's own box, from its corner a letter wide and high, in
        // pixels of the interior, where both the raster and the figure begin.
        const QRectF box((at.x - area.x) * ratio, (at.y - area.y) * ratio, size * ratio * 0.9,
                         size * ratio * 1.1);
        const Ink expected = RedInk(png, box);
        const Ink got = RedInk(drawn, box);
        SCOPED_TRACE(op.text);
        ASSERT_GT(expected.count, 5);
        ASSERT_GT(got.count, 5) << "no letter drawn where it hangs";
        EXPECT_LE(std::fabs(got.x - expected.x), ratio);
        EXPECT_LE(std::fabs(got.y - expected.y), ratio);
        ++letters;
    }
    EXPECT_EQ(letters, 14);
}

}  // namespace
