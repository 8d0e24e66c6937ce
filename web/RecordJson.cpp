/*
 * Writes a canvas's drawing operations, or one mapped point, as JSON text. RecordJson walks the
 * record in order and gives each operation the same keys whatever its kind, with KindName and
 * Quoted supplying the strings.
 */
#include "web/RecordJson.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace toolkit::web {

namespace {

void Quoted(std::ostringstream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        // Going byte by byte leaves UTF-8 text whole, since no byte of a multi-byte character
        // equals a quote or a backslash.
        if (c == '"' || c == '\\') out << '\\';
        out << c;
    }
    out << '"';
}

const char* KindName(CanvasOp::Kind kind) {
    switch (kind) {
        case CanvasOp::Kind::Dot:
            return "dot";
        case CanvasOp::Kind::Text:
            return "text";
        case CanvasOp::Kind::Line:
            break;
    }
    return "line";
}

}  // namespace

std::string RecordJson(const Canvas& canvas) {
    std::ostringstream out;
    // The classic locale writes a point as the decimal mark and does not group thousands. Under a
    // locale with decimal commas, 1.5 would come out as 1,5, which JSON reads as two values.
    out.imbue(std::locale::classic());
    out << std::setprecision(9) << "{\"clears\":" << canvas.clearCount() << ",\"ops\":[";
    bool first = true;
    for (const CanvasOp& op : canvas.record()) {
        if (!first) out << ',';
        first = false;
        out << "{\"kind\":\"" << KindName(op.kind) << "\",\"x1\":" << op.x1 << ",\"y1\":" << op.y1
            << ",\"x2\":" << op.x2 << ",\"y2\":" << op.y2 << ",\"colour\":[" << op.colour.r << ','
            << op.colour.g << ',' << op.colour.b << "],\"width\":" << op.width << ",\"style\":\""
            << (op.style == PenStyle::Dotted ? "dotted" : "solid") << "\",\"text\":";
        Quoted(out, op.text);
        out << ",\"font\":";
        Quoted(out, op.fontName);
        out << ",\"size\":" << op.fontSize << '}';
    }
    out << "]}";
    return out.str();
}

std::string PointJson(const Canvas& canvas, double x, double y) {
    const DevicePoint p = canvas.toDevice(static_cast<float>(x), static_cast<float>(y));
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(9) << '[' << p.x << ',' << p.y << ']';
    return out.str();
}

}  // namespace toolkit::web
