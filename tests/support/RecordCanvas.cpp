/*
 * Gives tests without a window fixed text metrics, a lookup of drawn lines and two searches for a
 * least value. Text width follows from letter count and size alone, so a layout measured here does
 * not change with the installed fonts. LinesBetween reads what was already drawn, so the drawing
 * comes first.
 */
#include "support/RecordCanvas.h"

#include <cmath>

namespace testing_support {

double RecordCanvas::textAscent(const std::string&, double fontSize) const {
    return fontSize;
}

double RecordCanvas::textWidth(const std::string& text, const std::string&, double fontSize) const {
    double letters = 0;
    // Counting the bytes that are not UTF-8 continuation bytes (10xxxxxx) counts characters: a
    // kana of three bytes adds one, not three.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    // 96 / 72 turns points into pixels at 96 to the inch: ten letters at 9 points are 10 x 0.6 x 9
    // x 96 / 72 = 72 pixels wide.
    return letters * 0.6 * fontSize * 96 / 72;
}

std::vector<const toolkit::CanvasOp*> LinesBetween(const toolkit::Canvas& canvas,
                                                   toolkit::UserPoint a, toolkit::UserPoint b) {
    const auto near = [](float u, double v) { return std::fabs(u - v) < 1e-4; };
    std::vector<const toolkit::CanvasOp*> found;
    for (const toolkit::CanvasOp& op : canvas.record()) {
        if (op.kind != toolkit::CanvasOp::Kind::Line) continue;
        if ((near(op.x1, a.x) && near(op.y1, a.y) && near(op.x2, b.x) && near(op.y2, b.y)) ||
            (near(op.x1, b.x) && near(op.y1, b.y) && near(op.x2, a.x) && near(op.y2, a.y)))
            found.push_back(&op);
    }
    return found;
}

double Distance(scene::SpacePoint a, scene::SpacePoint b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

scene::SpacePoint Between(scene::SpacePoint a, scene::SpacePoint b, double share) {
    return {a.x + share * (b.x - a.x), a.y + share * (b.y - a.y), a.z + share * (b.z - a.z)};
}

double LeastBySampling(const std::function<double(double)>& f, double from, double to, double& at) {
    constexpr int kSamples = 20000;
    double best = f(from);
    at = from;
    for (int i = 1; i <= kSamples; ++i) {
        const double x = from + (to - from) * i / kSamples;
        const double value = f(x);
        // The strict comparison leaves `at` at the first of several equal least samples.
        if (value < best) {
            best = value;
            at = x;
        }
    }
    return best;
}

double LeastByThirds(const std::function<double(double)>& f, double& at) {
    double low = 0, high = 1;
    // Each round keeps two thirds of the interval, so 200 rounds shrink it far below what a double
    // can tell apart; a second dip in f could be cut away unseen.
    for (int i = 0; i < 200; ++i) {
        const double a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (f(a) < f(b))
            high = b;
        else
            low = a;
    }
    at = (low + high) / 2;
    return f(at);
}

}  // namespace testing_support
