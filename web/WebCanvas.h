// The canvas: an HTML <canvas> drawn through its 2D context, its bitmap at
// the screen's pixel density, painted through the canvas core's mapped,
// clipped and recorded operations.
#pragma once

#include "web/WebControls.h"

namespace toolkit::web {

class WebPictureBox : public WebControl<PictureBox> {
  public:
    WebPictureBox(std::string name, const FormScale& scale, double width, double height);
    // After a change of the page's zoom or pixel density.
    void refitRaster();
    // The picture that waits, painted before the page shows or reads it.
    void showPicture() { finishPicture(); }
    void setDescription(const std::string& text) override;

    double textAscent(const std::string& fontName, double fontSize) const override;
    double textWidth(const std::string& text, const std::string& fontName,
                     double fontSize) const override;

  protected:
    // A drag step takes the part it shares with the picture before from a
    // copy of the bitmap.
    bool keepsRaster() const override { return true; }
    void keepRaster() override;
    bool restoreKeptRaster() override;
    void place(double x, double y, double width, double height) override;
    DeviceRect interior() const override;
    void fillBackground(Rgb colour) override;
    void strokeLines(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                     PenStyle style) override;
    void fillDot(DevicePoint centre, int diameter, Rgb colour) override;
    void paintText(DevicePoint topLeft, const std::string& text, const std::string& fontName,
                   double fontSize, Rgb colour) override;

  private:
    int surface_;  // which of the page's canvases
    // The element's size in pixels of the window, border included.
    double width_, height_;
    // The ends of the lines being stroked, for the page to read.
    std::vector<double> ends_;
};

}  // namespace toolkit::web
