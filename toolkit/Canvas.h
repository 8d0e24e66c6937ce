// The drawing canvas: user coordinates, pen and font state, and the record of
// what the current picture holds. A front end supplies only the four raster
// steps; mapping, clipping and recording are done here once for all of them.
#pragma once

#include <string>
#include <vector>

#include "toolkit/UserScale.h"

namespace toolkit {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Rgb& other) const { return !(*this == other); }
};

enum class PenStyle { Solid, Dotted };

// One drawing operation of the current picture, in user coordinates as they
// were handed over.
struct CanvasOp {
    enum class Kind { Line, Dot, Text };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0;  // line start, dot centre or top-left of a text
    float x2 = 0, y2 = 0;  // line end
    Rgb colour;
    int width = 1;  // line width or dot diameter in pixels
    PenStyle style = PenStyle::Solid;
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool operator==(const CanvasOp& other) const {
        return kind == other.kind && x1 == other.x1 && y1 == other.y1 && x2 == other.x2 &&
               y2 == other.y2 && colour == other.colour && width == other.width &&
               style == other.style && text == other.text && fontName == other.fontName &&
               fontSize == other.fontSize;
    }
};

// A piece of a line in device pixels.
struct DeviceLine {
    DevicePoint from, to;
};

// Whether any of the segment from a to b lies in the rectangle, its
// boundary included.
bool SegmentMeetsRect(DevicePoint a, DevicePoint b, DeviceRect r);

class Canvas {
  public:
    virtual ~Canvas() = default;

    void SetScale(float left, float top, float right, float bottom);
    float scaleWidth() const;
    float scaleHeight() const;

    void Clear();
    void DrawLine(float x1, float y1, float x2, float y2);
    void DrawLine(float x1, float y1, float x2, float y2, Rgb colour);
    void DrawDot(float x, float y, Rgb colour);
    void DrawText(const std::string& text);

    void setPenColour(Rgb colour) { penColour_ = colour; }
    void setPenWidth(int pixels) { penWidth_ = pixels < 1 ? 1 : pixels; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    void setFontName(const std::string& name) { fontName_ = name; }
    // One face that stands in for every face asked for, such as a
    // universal-design face; empty for none.
    void setFaceForAll(const std::string& face) { faceForAll_ = face; }
    const std::string& faceOf(const std::string& asked) const {
        return faceForAll_.empty() ? asked : faceForAll_;
    }
    void setFontSize(double points) { fontSize_ = points; }
    void setTextX(float x) { textX_ = x; }
    void setTextY(float y) { textY_ = y; }
    void setBackColour(Rgb colour) { backColour_ = colour; }

    const std::vector<CanvasOp>& record() const { return record_; }
    // The interior in device pixels, and the colour the picture was begun in.
    DeviceRect area() const { return interior(); }
    Rgb pictureBackColour() const { return pictureBackColour_; }
    // How many pictures were begun with Clear: one per full redraw.
    int clearCount() const { return clearCount_; }

    DevicePoint toDevice(float x, float y) const;
    UserPoint fromDevice(double px, double py) const;

    // How far below the top-left corner a text is given the baseline of its
    // letters sits, in device pixels, as this canvas paints it.
    virtual double textAscent(const std::string& fontName, double fontSize) const = 0;
    // How wide a text is painted, in device pixels.
    virtual double textWidth(const std::string& text, const std::string& fontName,
                             double fontSize) const = 0;

  protected:
    // The interior in device-independent pixels of the widget.
    virtual DeviceRect interior() const = 0;
    virtual void fillBackground(Rgb colour) = 0;
    // Lines of one pen with flat ends, which are cheap to raster; the canvas
    // puts round ends on them as dots.
    virtual void strokeLines(const std::vector<DeviceLine>& lines, Rgb colour, int width,
                             PenStyle style) = 0;
    virtual void fillDot(DevicePoint centre, int diameter, Rgb colour) = 0;
    virtual void paintText(DevicePoint topLeft, const std::string& text,
                           const std::string& fontName, double fontSize, Rgb colour) = 0;

    // Paints the whole record again, after the raster was lost or resized.
    void replay();

    // A front end that can keep a copy of its raster says so, and calls
    // finishPicture() before it shows or reads the raster. Its pictures are
    // then painted only there, so that one cleared before it was shown costs
    // no painting; and a picture that begins as the one painted before did
    // (a drag step redraws the same axes, faces and dots) takes that part
    // from a kept copy of the raster instead of painting it again.
    virtual bool keepsRaster() const { return false; }
    virtual void keepRaster() {}
    // False when the kept copy no longer fits the raster; otherwise the front
    // end paints the operations from keptLength() on over the kept copy.
    virtual bool restoreKeptRaster() { return false; }
    // A picture waits to be painted: the front end shows it anew.
    virtual void pictureWaits() {}
    // Also strokes the lines still waiting.
    void finishPicture();
    // How many operations, from the start of the picture, the kept raster
    // holds, and painting the operations from one of them on.
    std::size_t keptLength() const { return keptLength_; }
    void paintFrom(std::size_t first);

  private:
    bool hasRaster() const;
    ScreenMapping mapping() const;
    void rasterise(const CanvasOp& op);
    void paintRange(std::size_t first, std::size_t end);
    void waitForFinish();
    bool splitsRun(std::size_t at) const;
    void addWaitingLine(DeviceLine line, Rgb colour, int width, PenStyle style);
    void strokeWaitingLines();
    void dropWaitingLines();
    void roundEnds(const std::vector<DeviceLine>& lines, Rgb colour, int width);

    // Lines of one colour in a row wait, sorted by pen, until another colour
    // or another kind of operation follows or the picture is shown; then each
    // pen's lines are stroked in one call, each line once, so that an edge two
    // faces share is not drawn twice, heavier. The first pensWaiting_ of the
    // pens are in use; they are kept from picture to picture.
    struct WaitingPen {
        int width = 1;
        PenStyle style = PenStyle::Solid;
        std::vector<DeviceLine> lines;
    };
    std::vector<WaitingPen> pens_;
    std::size_t pensWaiting_ = 0;
    Rgb waitingColour_;
    // The ends of one pen's lines, each with the way its line runs from it.
    struct LineEnd {
        DevicePoint at, away;
    };
    std::vector<LineEnd> ends_;

    // The picture last painted, to find where the next one departs from it,
    // and how many of its first operations the kept raster holds.
    std::vector<CanvasOp> painted_;
    std::size_t keptLength_ = 0;
    Rgb keptBack_;
    // The current picture is recorded but not painted yet.
    bool waiting_ = false;

    UserScale scale_;
    Rgb penColour_{0, 0, 0};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    std::string fontName_;
    std::string faceForAll_;
    double fontSize_ = 9;
    float textX_ = 0;
    float textY_ = 0;
    Rgb backColour_{255, 255, 255};
    Rgb pictureBackColour_{255, 255, 255};
    std::vector<CanvasOp> record_;
    int clearCount_ = 0;
};

}  // namespace toolkit
