// Figures keep their true proportions in the window's pixels at any window
// size: the net's angles and a rim's axes measured on the canvas's raster,
// against their values worked out by hand.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "support/WindowFixture.h"
#include "window/Events.h"

namespace {

using namespace testing_support;

constexpr double kPi = 3.14159265358979323846;

class ProportionTest : public WindowFixture {
  protected:
    bool withMenu() const override { return true; }

    void resizeTo(QSize size) {
        if (size.isEmpty()) {
            topWindow().showMaximized();
        } else {
            topWindow().showNormal();
            topWindow().resize(size);
        }
        QApplication::processEvents();
    }

    // The centre of the dot drawn before the letter, found in the raster's
    // pixels of the dot's colour near where the record puts it.
    QPointF dotInPixels(const std::string& letter) {
        const std::vector<CanvasOp>& record = canvas().record();
        const QImage& raster = canvas().widget()->raster();
        const double ratio = raster.devicePixelRatio();
        for (std::size_t i = 1; i < record.size(); ++i) {
            if (record[i].kind != CanvasOp::Kind::Text || record[i].text != letter ||
                record[i - 1].kind != CanvasOp::Kind::Dot)
                continue;
            const CanvasOp& dot = record[i - 1];
            const toolkit::DevicePoint hint = canvas().toDevice(dot.x1, dot.y1);
            const QColor colour(dot.colour.r, dot.colour.g, dot.colour.b);
            double sx = 0, sy = 0, n = 0;
            const int reach = static_cast<int>(std::ceil(dot.width * ratio));
            const int cx = static_cast<int>((hint.x - 1) * ratio), cy = static_cast<int>((hint.y - 1) * ratio);
            for (int y = cy - reach; y <= cy + reach; ++y)
                for (int x = cx - reach; x <= cx + reach; ++x)
                    if (raster.rect().contains(x, y) && raster.pixelColor(x, y) == colour) {
                        sx += x + 0.5;
                        sy += y + 0.5;
                        ++n;
                    }
            if (n == 0) break;
            return {sx / n, sy / n};
        }
        ADD_FAILURE() << "no dot of " << letter << " in the pixels";
        return {};
    }

    // The way the drawn line from one letter's dot to another's runs in the
    // raster: the principal direction of the dark pixels along it, clear of
    // the dots at its ends.
    QPointF lineInPixels(const std::string& from, const std::string& to) {
        const QPointF a = dotInPixels(from), b = dotInPixels(to);
        const QImage& raster = canvas().widget()->raster();
        const QPointF run = b - a;
        const double length = std::hypot(run.x(), run.y());
        const double ratio = raster.devicePixelRatio();
        double n = 0, mx = 0, my = 0, xx = 0, xy = 0, yy = 0;
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x) {
                const QColor c = raster.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) > 120) continue;
                const QPointF p(x + 0.5 - a.x(), y + 0.5 - a.y());
                const double along = (p.x() * run.x() + p.y() * run.y()) / length;
                const double across = std::fabs(p.x() * run.y() - p.y() * run.x()) / length;
                if (along < 8 * ratio || along > length - 8 * ratio || across > 2.5 * ratio) continue;
                ++n;
                mx += p.x();
                my += p.y();
                xx += p.x() * p.x();
                xy += p.x() * p.y();
                yy += p.y() * p.y();
            }
        if (n < 10) {
            ADD_FAILURE() << "no line from " << from << " to " << to << " in the pixels";
            return run;
        }
        mx /= n;
        my /= n;
        const double sxx = xx / n - mx * mx, sxy = xy / n - mx * my, syy = yy / n - my * my;
        const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
        QPointF way(std::cos(angle), std::sin(angle));
        if (way.x() * run.x() + way.y() * run.y() < 0) way = -way;
        return way;
    }

    // The angle at `at` between the drawn lines to `a` and to `b`, in degrees.
    double angleAt(const std::string& at, const std::string& a, const std::string& b) {
        const QPointF p = lineInPixels(at, a), q = lineInPixels(at, b);
        return std::acos(std::clamp(p.x() * q.x() + p.y() * q.y(), -1.0, 1.0)) * 180 / kPi;
    }
};

// Opening, maximised, tall and narrow, and the smallest the window goes.
const QSize kSizes[] = {{721, 636}, {}, {560, 1000}, {1, 1}};

TEST_F(ProportionTest, TheConesSectorAndTheTetrahedronsRhombusKeepTheirAngles) {
    for (const QSize& size : kSizes) {
        SCOPED_TRACE(size.isEmpty() ? std::string("maximised")
                                    : std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resizeTo(size);
        // r = 1, ℓ = 3: the sector's angle is 360° × 1/3 = 120°.
        window::RaiseTaskLink(system(), "ex=cone&dims=1,3&unfold=90&view=0,90");
        EXPECT_NEAR(angleAt("O", "A", "A′"), 120, 0.5);
        // Two equilateral faces open into a rhombus of 60° and 120°.
        window::RaiseTaskLink(system(), "ex=tetrahedron&dims=4&choice=1&view=0,0&unfold=90&p=0.5");
        EXPECT_NEAR(angleAt("A", "B", "C"), 60, 0.5);
        EXPECT_NEAR(angleAt("A", "B", "D′"), 120, 0.5);
    }
}

}  // namespace
