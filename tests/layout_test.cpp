// The layout in window units, the canvas coordinate system, and what a resize,
// a minimise and a restore leave of them.
#include <QAbstractButton>
#include <QApplication>
#include <QResizeEvent>
#include <cmath>
#include <set>

#include "support/WindowFixture.h"

namespace {

using namespace testing_support;

struct Placement {
    const char* name;
    double left, top;
    double width, height;  // 0: the control keeps its own size
};

const Placement kPlacements[] = {
    {"Picture1(1)", 3, 3, 30, 20},   {"HScroll1", 3, 2.3, 30, 0},
    {"VScroll1", 2.3, 3, 0, 20},     {"Command3", 33.5, 2.3, 0, 0},
    {"Label6(0)", 33.5, 7.9, 0, 0},  {"Label6(1)", 33.5, 10.9, 0, 0},
    {"Label6(2)", 33.5, 13.9, 0, 0}, {"Text3(0)", 33.5, 9, 0, 0},
    {"Text3(1)", 33.5, 12, 0, 0},    {"Text3(2)", 33.5, 15, 0, 0},
    {"Command2", 36, 9, 0, 0},       {"Command4", 36, 9.8, 0, 0},
    {"Command5", 36, 12, 0, 0},      {"Command6", 36, 12.8, 0, 0},
    {"Command7", 36, 15, 0, 0},      {"Command8", 36, 15.8, 0, 0},
    {"Command1", 33.5, 17, 0, 0},    {"Command9", 33.5, 23.5, 0, 0},
    {"Label5(0)", 3, 23.5, 0, 0},    {"Label5(1)", 17, 23.5, 0, 0},
    {"Label5(2)", 5, 26, 0, 0},      {"Option1(0)", 3, 24.5, 0, 0},
    {"Option1(1)", 7.5, 24.5, 0, 0}, {"Option1(2)", 12, 24.5, 0, 0},
    {"Text6", 18, 24.5, 0, 0},       {"HScroll5", 20.5, 24.5, 9.5, 0},
};

// Controls that stay at their opening place in pixels.
const struct {
    const char* name;
    QPoint at;
} kFixed[] = {{"w", {8, 8}},       {"Label2", {0, 40}}, {"Label3", {0, 56}},
              {"Label4", {0, 72}}, {"Text1", {16, 56}}, {"Text2", {16, 72}}};

class LayoutTest : public WindowFixture {
  protected:
    void expectLayout() {
        const double unitX = form().width() / 40.0;
        const double unitY = form().height() / 27.0;
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(p.name);
            const QRect place = widget(p.name)->geometry();
            EXPECT_LE(std::abs(place.x() - p.left * unitX), 0.5 + 1e-3);
            EXPECT_LE(std::abs(place.y() - p.top * unitY), 0.5 + 1e-3);
            if (p.width > 0) {
                EXPECT_LE(std::abs(place.width() - p.width * unitX), 0.5 + 1e-3);
            }
            if (p.height > 0) {
                EXPECT_LE(std::abs(place.height() - p.height * unitY), 0.5 + 1e-3);
            }
        }
        for (const auto& fixed : kFixed)
            EXPECT_EQ(widget(fixed.name)->pos(), fixed.at) << fixed.name;
    }

    void resizeTo(int width, int height) {
        form().resize(width, height);
        QCoreApplication::processEvents();
    }

    // r of the first layout: 6.8 x interior height / interior width.
    double firstR() const { return firstR_; }

    void SetUp() override {
        WindowFixture::SetUp();
        const toolkit::DeviceRect area{1, 1, canvasWidget()->width() - 2.0,
                                       canvasWidget()->height() - 2.0};
        firstR_ = 6.8 * area.height / area.width;
    }

  private:
    double firstR_ = 0;
};

TEST_F(LayoutTest, ControlsStandAtTheirWindowUnits) {
    expectLayout();
}

TEST_F(LayoutTest, ControlsKeepTheirPlacesRelativeToTheClientAreaOnResize) {
    const QSize sizes[] = {{1000, 800}, {500, 400}, {1442, 596}, {721, 596}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resizeTo(size.width(), size.height());
        expectLayout();
    }
}

TEST_F(LayoutTest, CanvasCoordinateSystemOfTheFirstLayout) {
    // 541 x 441 at the opening size, a 1-pixel border around the interior.
    EXPECT_EQ(canvasWidget()->size(), QSize(541, 441));
    EXPECT_NEAR(firstR(), 6.8 * 439 / 539, 1e-12);
    EXPECT_NEAR(scene().viewLeft, -3.6, 1e-15);
    EXPECT_NEAR(scene().viewRight, 3.2, 1e-15);
    EXPECT_NEAR(scene().viewTop, 0.6 * firstR(), 1e-6);
    EXPECT_NEAR(scene().viewBottom, -0.4 * firstR(), 1e-6);
    const QPointF origin = pixelOf(0, 0);
    EXPECT_NEAR(origin.x(), 1 + 539 * 3.6 / 6.8, 1e-3);
    EXPECT_NEAR(origin.y(), 1 + 439 * 0.6, 1e-3);
    // One unit as long across as down.
    EXPECT_NEAR(pixelOf(1, 0).x() - origin.x(), origin.y() - pixelOf(0, 1).y(), 1e-3);
}

TEST_F(LayoutTest, TheRasterHasAPixelForEveryDevicePixel) {
    const qreal ratio = canvasWidget()->devicePixelRatioF();
    const QImage& raster = canvas().widget()->raster();
    EXPECT_EQ(raster.devicePixelRatio(), ratio);
    EXPECT_EQ(raster.width(), qRound((canvasWidget()->width() - 2) * ratio));
    EXPECT_EQ(raster.height(), qRound((canvasWidget()->height() - 2) * ratio));
    // A solid 2-pixel face edge covers its middle pixel fully at any ratio.
    const toolkit::UserPoint atB = ProjectedByHand(50, 16, HandBox{}.point(2));
    const toolkit::UserPoint atF = ProjectedByHand(50, 16, HandBox{}.point(6));
    const QPointF b = pixelOf(atB.x, atB.y);
    const QPointF f = pixelOf(atF.x, atF.y);
    const QPointF middle = (b + f) / 2 - QPointF(1, 1);
    EXPECT_EQ(raster.pixelColor((middle * ratio).toPoint()), QColor(0, 0, 0));
}

// At every size a unit is as long across as down on the screen, and the
// first layout's range, x from -3.6 to 3.2 and y from -0.4r to 0.6r, stays
// in sight: the range grows on the canvas's longer side only.
TEST_F(LayoutTest, ResizeKeepsAUnitAsLongAcrossAsDown) {
    const QSize sizes[] = {{1920, 1080}, {500, 1000}, {1442, 596}, {320, 240}, {721, 596}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resizeTo(size.width(), size.height());
        const double across = pixelOf(1, 0).x() - pixelOf(0, 0).x();
        const double down = pixelOf(0, 0).y() - pixelOf(0, 1).y();
        EXPECT_NEAR(across / down, 1, 0.005);
        EXPECT_LE(scene().viewLeft, -3.6 + 1e-9);
        EXPECT_GE(scene().viewRight, 3.2 - 1e-9);
        EXPECT_GE(scene().viewTop, 0.6 * firstR() - 1e-5);
        EXPECT_LE(scene().viewBottom, -0.4 * firstR() + 1e-5);
        // Only one side grows: the other keeps the first layout's range.
        const bool keepsAcross = std::fabs(scene().viewRight - 3.2) < 1e-9;
        const bool keepsDown = std::fabs(scene().viewTop - 0.6 * firstR()) < 1e-5;
        EXPECT_TRUE(keepsAcross || keepsDown);
        EXPECT_EQ(lines().size(), kAxisAndFaceLines);
    }
    // Back at the opening size, the first picture's own range.
    EXPECT_NEAR(scene().viewLeft, -3.6, 1e-12);
    EXPECT_NEAR(scene().viewTop, 0.6 * firstR(), 1e-6);
}

TEST_F(LayoutTest, MinimiseAndRestoreLeaveLayoutAndCoordinatesRight) {
    clickOption(1);
    form().showMinimized();
    QCoreApplication::processEvents();
    form().showNormal();
    QCoreApplication::processEvents();
    expectLayout();
    EXPECT_NEAR(scene().viewTop, 0.6 * firstR(), 1e-5);
    EXPECT_EQ(routeLines().size(), 2u) << "the chosen edge keeps its string";
}

TEST_F(LayoutTest, AWindowShrunkToNothingComesBackWhole) {
    form().setMinimumSize(0, 0);  // as a window manager may ignore it
    resizeTo(1, 1);
    for (const CanvasOp& op : canvas().record())
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1));
    resizeTo(721, 596);
    expectLayout();
    EXPECT_NEAR(scene().viewTop, 0.6 * firstR(), 1e-5);
    EXPECT_EQ(lines().size(), kAxisAndFaceLines);
    const QImage shown = canvasWidget()->grab().toImage();
    const toolkit::UserPoint atG = ProjectedByHand(50, 16, HandBox{}.point(7));
    const QPointF g = pixelOf(atG.x, atG.y);
    EXPECT_EQ(shown.pixelColor((g * shown.devicePixelRatio()).toPoint()), QColor(0, 0, 255))
        << "the dot at G";
}

// The pairs of shown controls that overlap, every optional control shown.
std::set<std::string> Overlaps(QWidget& window) {
    std::vector<QWidget*> shown;
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) shown.push_back(w);
    std::set<std::string> pairs;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                pairs.insert(shown[i]->objectName().toStdString() + " ~ " +
                             shown[j]->objectName().toStdString());
    return pairs;
}

std::set<std::string> Beyond(const std::set<std::string>& pairs,
                             const std::set<std::string>& allowed) {
    std::set<std::string> extra;
    for (const std::string& pair : pairs)
        if (allowed.count(pair) == 0) extra.insert(pair);
    return extra;
}

TEST_F(LayoutTest, BelowItsMinimumTheWindowWouldLetControlsCollide) {
    clickOption(0);  // every optional control shown, the drag instruction too
    // The window's own numbers make some neighbours touch at the opening size
    // already (VScroll1 reaches under the canvas, each ▲ into its box).
    const std::set<std::string> atOpening = Overlaps(form());
    const QSize minimum(705, 569);
    resizeTo(500, 400);
    EXPECT_EQ(form().size(), minimum);
    EXPECT_EQ(Beyond(Overlaps(form()), atOpening), std::set<std::string>{});
    resizeTo(1400, 900);
    EXPECT_EQ(Beyond(Overlaps(form()), atOpening), std::set<std::string>{});
    // One pixel less either way, where a window manager ignores the minimum.
    form().setMinimumSize(0, 0);
    resizeTo(minimum.width() - 1, minimum.height());
    EXPECT_NE(Beyond(Overlaps(form()), atOpening), std::set<std::string>{});
    resizeTo(minimum.width(), minimum.height() - 1);
    EXPECT_NE(Beyond(Overlaps(form()), atOpening), std::set<std::string>{});
}

// The copy and save buttons and the length panel came later than the
// exercise's own controls, so nothing in its numbers keeps them clear.
TEST_F(LayoutTest, TheAdditionsMeetNoOtherControl) {
    clickOption(0);  // the drag instruction shown along the bottom
    static_cast<QAbstractButton*>(widget("panelCheckBox"))->click();  // the panel shown
    const std::set<std::string> additions = {"panelCheckBox", "lengthPanel", "lengthGraph", "copyFigureButton",
                                             "saveFigureButton"};
    for (const QSize size : {QSize(721, 596), QSize(705, 569), QSize(1400, 900)}) {
        SCOPED_TRACE(size.width());
        resizeTo(size.width(), size.height());
        for (const std::string& pair : Overlaps(form())) {
            const std::string first = pair.substr(0, pair.find(' '));
            const std::string second = pair.substr(pair.rfind(' ') + 1);
            EXPECT_TRUE(additions.count(first) == 0 && additions.count(second) == 0) << pair;
        }
    }
}

TEST(StartedMinimised, ComesUpWholeWhenRestored) {
    VirtualClock clock;
    auto window = MakeWindow(clock);
    window->showMinimized();
    QCoreApplication::processEvents();
    window->showNormal();
    QCoreApplication::processEvents();
    const toolkit::qt::QtPictureBox& canvas = window->canvas();
    const QWidget* widget = canvas.widget();
    const double r = 6.8 * (widget->height() - 2) / (widget->width() - 2);
    EXPECT_NEAR(window->system().scene.viewTop, 0.6 * r, 1e-3);
    EXPECT_EQ(canvas.record().size(), kAxisAndFaceLines + 28);
    const toolkit::UserPoint a = ProjectedByHand(50, 16, HandBox{}.point(1));
    const toolkit::DevicePoint at =
        canvas.toDevice(static_cast<float>(a.x), static_cast<float>(a.y));
    const QImage shown = window->canvas().widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor((QPointF(at.x, at.y) * shown.devicePixelRatio()).toPoint()),
              QColor(0, 0, 255))
        << "the dot at A";
}

std::vector<std::string> logged;

void Remember(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged.push_back(message.toStdString());
}

TEST_F(LayoutTest, ACanvasWithNoHeightPaintsNothingAndSaysNothing) {
    form().setMinimumSize(0, 0);
    clickOption(0);
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Remember);
    resizeTo(721, 2);
    setBar("HScroll1", 70);
    press(0, 0);
    moveTo(0.1, 0.1);
    release(0.1, 0.1);
    resizeTo(2, 596);
    setBar("HScroll1", 71);
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, std::vector<std::string>{});
    resizeTo(721, 596);
    EXPECT_EQ(lines().size(), kAxisAndFaceLines + 2);
}

TEST_F(LayoutTest, NothingIsDrawnAfterTheClose) {
    const struct {
        const char* what;
        void (QWidget::*state)();
    } cases[] = {{"minimised", &QWidget::showMinimized}, {"maximised", &QWidget::showMaximized}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (form().*c.state)();
        QCoreApplication::processEvents();
        form().resize(900, 700);  // held back by the window's state
        const int before = clears();
        form().close();
        QCoreApplication::processEvents();
        QResizeEvent late(QSize(950, 720), form().size());
        QApplication::sendEvent(&form(), &late);
        EXPECT_EQ(clears(), before);
        form().showNormal();
        QCoreApplication::processEvents();
    }
}

TEST_F(LayoutTest, ResizeClosesTheFaceAndPutsTheBendPointBack) {
    clickOption(0);
    setBar("HScroll5", 60);
    const double shortest = scene().ptZ[15];
    scene().ptZ[15] = shortest - 0.3;  // as a drag leaves it
    resizeTo(800, 650);
    EXPECT_EQ(bar("HScroll5")->value(), 0);
    EXPECT_EQ(box("Text6")->text(), "0");
    EXPECT_EQ(scene().ptX[9], scene().ptX[1]);
    EXPECT_EQ(scene().ptZ[15], shortest);
    const std::vector<CanvasOp> route = routeLines();
    ASSERT_EQ(route.size(), 2u);
    const toolkit::UserPoint a = ProjectedByHand(50, 16, HandBox{}.point(1));
    const toolkit::UserPoint bend = ProjectedByHand(50, 16, HandBox{}.point(15));
    EXPECT_TRUE(Near(route[0].x1, a.x));
    EXPECT_TRUE(Near(route[0].x2, bend.x));
    EXPECT_TRUE(Near(route[0].y2, bend.y));
}

}  // namespace
