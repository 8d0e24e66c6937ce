// The canvas: a widget that shows a retained image, painted through the
// canvas core's mapped, clipped and recorded operations.
#pragma once

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "program/Events.h"
#include "qt/QtControls.h"

namespace toolkit::qt {

class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent);

    // Button and shift state as numbers (1 left, 2 right, 4 middle; 1 shift,
    // 2 control, 4 alt), position in device-independent pixels.
    std::function<void(window::MouseAction, int button, int shift, QPointF position)> onMouse;
    // The keys that move the bend point, as the window's key codes.
    std::function<void(int key, int shift)> onKey;
    // The raster was lost (new size or pixel ratio) and must be painted again.
    std::function<void()> onRasterLost;
    // The picture must be complete: it is about to be shown or read.
    std::function<void()> onFinishPicture;

    DeviceRect interior() const;
    // The retained image as painted so far.
    const QImage& raster();
    // One painter for a whole picture, begun on the retained image when the
    // picture needs it and ended before the image is shown or read.
    QPainter& painter();
    // Marks the widget for repainting once, however many operations follow,
    // and at most once a frame of the screen: a picture that a faster mouse
    // replaces before the screen could show it is never painted.
    void changed();
    // The rest of the picture, painted over the kept raster.
    std::function<void(QPainter&)> onPaintOverKept;
    // A copy of the raster as it is now.
    void keepRaster();
    // The picture becomes the kept raster with the rest painted over it where
    // it is shown, so that a drag step copies no whole canvas but the one to
    // the screen; false when the raster has changed its size since.
    bool showKeptRaster();
    bool showsKeptRaster() const { return showsKept_; }
    // The raster is painted whole again.
    void leaveKeptRaster() { showsKept_ = false; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool rasterFits() const;
    void allocateRaster();
    // The picture complete and no painter open on the raster.
    void finishRaster();
    void copyKeptIntoRaster();
    void endPainting();
    void showChanges();

    QImage raster_;
    QImage kept_;
    std::unique_ptr<QPainter> painter_;
    bool showsKept_ = false;
    bool updatePending_ = false;
    QElapsedTimer sinceShown_;
    QTimer nextFrame_;
};

class QtPictureBox : public QtControl<PictureBox, CanvasWidget> {
  public:
    QtPictureBox(CanvasWidget* widget, const FormScale& scale);
    void setDescription(const std::string& text) override {
        widget_->setAccessibleDescription(QString::fromStdString(text));
    }
    double textAscent(const std::string& fontName, double fontSize) const override;
    double textWidth(const std::string& text, const std::string& fontName,
                     double fontSize) const override;

  protected:
    DeviceRect interior() const override { return widget_->interior(); }
    void fillBackground(Rgb colour) override;
    void strokeLines(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                     PenStyle style) override;
    void fillDot(DevicePoint centre, int diameter, Rgb colour) override;
    void paintText(DevicePoint topLeft, const std::string& text, const std::string& fontName,
                   double fontSize, Rgb colour) override;
    bool keepsRaster() const override { return true; }
    void keepRaster() override;
    bool restoreKeptRaster() override;
    void pictureWaits() override { widget_->changed(); }

  private:
    // The raster's painter, or the screen's while the rest of the picture is
    // painted over the kept raster there.
    QPainter& painter();
    // Marks the picture changed; false while the kept raster is shown, when
    // the operations after it are painted only as the picture is shown or
    // read.
    bool paintsNow();
    void paintOverKept(QPainter& painter);
    void stampDisc(QPainter& painter, QPointF centre, double diameter, Rgb colour);
    // A face in one size, with the widths measured and the letters laid out
    // in it so far.
    struct Face {
        QFont font;
        QFontMetricsF metrics;
        std::map<std::string, double> widths;
        std::map<std::string, QStaticText> letters;
    };
    Face& faceFor(const std::string& fontName, double fontSize) const;
    // A filled disc drawn once for each size, colour and pixel ratio, then
    // stamped: dots and the round ends of thick lines.
    const QImage& disc(double diameter, Rgb colour);

    std::map<std::tuple<int, int, int, int, double>, QImage> discs_;
    // Looking a face up is slow next to drawing a letter; one redraw writes
    // fourteen letters in the same face.
    mutable std::map<std::string, std::map<double, Face>> faces_;
    // The lines being stroked, on the raster.
    std::vector<QLineF> onRaster_;
    QPainter* paintingOver_ = nullptr;
    std::size_t overFrom_ = 0;
};

}  // namespace toolkit::qt
