#include "toolkit/SvgFigure.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "toolkit/Faces.h"

namespace toolkit {

namespace {

std::string Colour(Rgb c) {
    std::ostringstream out;
    out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
    return out.str();
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Device pixels of the interior, its corner at the figure's origin.
struct Mapped {
    double x, y;
};

}  // namespace

std::string SvgFigure(const Canvas& canvas) {
    const DeviceRect area = canvas.area();
    const auto map = [&](float x, float y) {
        const DevicePoint p = canvas.toDevice(x, y);
        return Mapped{p.x - area.x, p.y - area.y};
    };
    const auto finite = [](Mapped p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(6);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << area.width << "\" height=\""
        << area.height << "\" viewBox=\"0 0 " << area.width << " " << area.height << "\">\n"
        << "<defs><clipPath id=\"canvas\"><rect width=\"" << area.width << "\" height=\""
        << area.height << "\"/></clipPath></defs>\n"
        << "<rect width=\"" << area.width << "\" height=\"" << area.height << "\" fill=\""
        << Colour(canvas.pictureBackColour()) << "\"/>\n"
        << "<g clip-path=\"url(#canvas)\">\n";
    for (const CanvasOp& op : canvas.record()) {
        const Mapped a = map(op.x1, op.y1);
        if (!finite(a)) continue;
        switch (op.kind) {
            case CanvasOp::Kind::Line: {
                const Mapped b = map(op.x2, op.y2);
                if (!finite(b)) continue;
                out << "<line x1=\"" << a.x << "\" y1=\"" << a.y << "\" x2=\"" << b.x << "\" y2=\""
                    << b.y << "\" stroke=\"" << Colour(op.colour) << "\" stroke-width=\""
                    << op.width << "\"";
                if (op.style == PenStyle::Dotted) {
                    out << " stroke-dasharray=\"" << op.width << " " << 2 * op.width << "\"";
                } else {
                    out << " stroke-linecap=\"round\"";
                }
                out << "/>\n";
                break;
            }
            case CanvasOp::Kind::Dot:
                out << "<circle cx=\"" << a.x << "\" cy=\"" << a.y << "\" r=\"" << op.width / 2.0
                    << "\" fill=\"" << Colour(op.colour) << "\"/>\n";
                break;
            case CanvasOp::Kind::Text:
                // Points at 96 dots per inch. The text hangs from its top-left
                // corner; its baseline is placed as the canvas placed it, since
                // not every renderer keeps a hanging baseline.
                out << "<text x=\"" << a.x << "\" y=\""
                    << a.y + canvas.textAscent(op.fontName, op.fontSize) << "\" font-family=\""
                    << Escaped(CssFamily(op.fontName)) << "\" font-size=\"" << op.fontSize * 96 / 72
                    << "\" fill=\"" << Colour(op.colour) << "\">" << Escaped(op.text)
                    << "</text>\n";
                break;
        }
    }
    out << "</g>\n</svg>\n";
    return out.str();
}

}  // namespace toolkit
