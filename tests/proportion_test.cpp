// Figures keep their true proportions in the window's pixels at any window
// size: the net's angles and a rim's axes measured on the canvas's raster,
// against their values worked out by hand.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "program/Events.h"
#include "support/WindowFixture.h"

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

// The top-most ring of at least 24 lines of the record that closes on
// itself, in device pixels of the raster's interior, with the dots drawn.
struct RecordedRing {
    std::vector<QPointF> corners;
    std::vector<QPointF> dots;
};

RecordedRing TopRing(toolkit::qt::QtPictureBox& canvas) {
    const std::vector<CanvasOp>& record = canvas.record();
    const auto device = [&](float x, float y) {
        const toolkit::DevicePoint p = canvas.toDevice(x, y);
        return QPointF(p.x - 1, p.y - 1);
    };
    RecordedRing top;
    double topY = 1e9;
    for (std::size_t first = 0; first < record.size();) {
        std::size_t end = first + 1;
        while (end < record.size() && record[end].kind == CanvasOp::Kind::Line &&
               record[first].kind == CanvasOp::Kind::Line && record[end].x1 == record[end - 1].x2 &&
               record[end].y1 == record[end - 1].y2)
            ++end;
        if (end - first >= 24 && record[end - 1].x2 == record[first].x1 &&
            record[end - 1].y2 == record[first].y1) {
            RecordedRing ring;
            double y = 0;
            for (std::size_t i = first; i < end; ++i) {
                ring.corners.push_back(device(record[i].x1, record[i].y1));
                y += ring.corners.back().y();
            }
            if (y / ring.corners.size() < topY) {
                topY = y / ring.corners.size();
                top = ring;
            }
        }
        first = end;
    }
    for (const CanvasOp& op : record)
        if (op.kind == CanvasOp::Kind::Dot) top.dots.push_back(device(op.x1, op.y1));
    if (top.corners.empty()) ADD_FAILURE() << "no ring in the record";
    return top;
}

// The semi-axes across and up of an ellipse whose axes lie across and up,
// fitted to points by least squares: x² + C y² + D x + E y + F = 0.
std::pair<double, double> EllipseAxes(const std::vector<QPointF>& points) {
    double m[4][5] = {};
    for (const QPointF& p : points) {
        const double row[4] = {p.y() * p.y(), p.x(), p.y(), 1};
        const double rhs = -p.x() * p.x();
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) m[i][j] += row[i] * row[j];
            m[i][4] += row[i] * rhs;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = m[r][col] / m[col][col];
            for (int k = col; k < 5; ++k) m[r][k] -= f * m[col][k];
        }
    }
    const double C = m[0][4] / m[0][0], D = m[1][4] / m[1][1], E = m[2][4] / m[2][2],
                 F = m[3][4] / m[3][3];
    const double x0 = -D / 2, y0 = -E / (2 * C);
    const double across2 = x0 * x0 + C * y0 * y0 - F;
    return {std::sqrt(across2), std::sqrt(across2 / C)};
}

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

// The cylinder's top rim seen from 30° above is an ellipse whose height is
// half its width (sin 30° = 1/2), found in the raster's pixels: the middle
// of the black ink along rays from the rim's centre, away from the dots and
// the outline lines that meet the rim at its ends.
TEST_F(ProportionTest, TheCylindersRimKeepsItsAxes) {
    for (const QSize& size : kSizes) {
        SCOPED_TRACE(size.isEmpty() ? std::string("maximised")
                                    : std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resizeTo(size);
        window::RaiseTaskLink(system(), "ex=cylinder&dims=1,3,1&view=50,30");
        const RecordedRing ring = TopRing(canvas());
        const QImage& raster = canvas().widget()->raster();
        const double ratio = raster.devicePixelRatio();
        QPointF centre;
        for (const QPointF& corner : ring.corners) centre += corner;
        centre /= static_cast<double>(ring.corners.size());
        // Black ink at a point of the interior, from 0 (white or coloured) to 1.
        const auto ink = [&](QPointF p) {
            const int x = static_cast<int>(p.x() * ratio), y = static_cast<int>(p.y() * ratio);
            if (!raster.rect().contains(x, y)) return 0.0;
            const QColor c = raster.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40)
                return 0.0;
            return 1.0 - c.valueF();
        };
        std::vector<QPointF> found;
        for (const QPointF& corner : ring.corners) {
            const QPointF out = corner - centre;
            const double reach = std::hypot(out.x(), out.y());
            const QPointF way = out / reach;
            // Below the centre, within 30° of the ends, the outline lines go down.
            if (way.y() > 0 && way.y() < 0.5) continue;
            bool nearDot = false;
            for (const QPointF& dot : ring.dots)
                nearDot = nearDot || std::hypot(dot.x() - corner.x(), dot.y() - corner.y()) < 14;
            if (nearDot) continue;
            double weight = 0, along = 0;
            for (double t = reach - 5; t <= reach + 5; t += 0.25 / ratio) {
                const double w = ink(centre + t * way);
                weight += w;
                along += w * t;
            }
            if (weight > 0) found.push_back(centre + (along / weight) * way);
        }
        ASSERT_GT(found.size(), ring.corners.size() / 3);
        const auto [across, up] = EllipseAxes(found);
        EXPECT_NEAR(up / across, 0.5, 0.5 * 0.005) << across << " by " << up << " pixels";
    }
}

}  // namespace
