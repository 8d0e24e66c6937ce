#include "draw/Markers.h"

#include "scene/Conversions.h"
#include "window/Form1.h"

namespace draw {

namespace {

constexpr toolkit::Rgb kDotColour{0, 0, 255};
constexpr toolkit::Rgb kLetterColour{255, 0, 0};

void DrawDotAt(window::Form1& f, int point) {
    f.ui.Picture1(1).DrawDot(scene::ToSingle(f.scene.scrX[point]),
                             scene::ToSingle(f.scene.scrY[point]), kDotColour);
}

void DrawLetterAt(window::Form1& f, int point, const std::string& text) {
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setTextX(scene::ToSingle(f.scene.scrX[point]));
    canvas.setTextY(scene::ToSingle(f.scene.scrY[point]));
    canvas.DrawText(text.substr(static_cast<std::size_t>(point - 1), 1));
}

}  // namespace

std::string LabelText(scene::Edge chosenEdge, bool opened) {
    if (!opened) return "ABCDEFGHAEADHG";
    switch (chosenEdge) {
        case scene::Edge::BF:
            return " BC  FG AE    ";
        case scene::Edge::BC:
            return " BC  FG   AD  ";
        case scene::Edge::CD:
            return "ABCD        HG";
        case scene::Edge::None:
            break;
    }
    return "ABCDEFGHAEADHG";
}

bool FaceOpened(const window::Form1& f) {
    return scene::LeadingNumber(f.ui.Text6.text()) != 0;
}

void DrawMarkers(window::Form1& f) {
    f.ui.Picture1(1).setPenWidth(8);
    for (int i = 1; i <= 14; ++i) DrawDotAt(f, i);
}

void DrawLabels(window::Form1& f, const std::string& text) {
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenColour(kLetterColour);
    canvas.setFontSize(16);
    for (int i = 1; i <= 14; ++i) DrawLetterAt(f, i, text);
}

void DrawMarkersAndLabels(window::Form1& f, const std::string& text) {
    toolkit::Canvas& canvas = f.ui.Picture1(1);
    canvas.setPenWidth(8);
    canvas.setPenColour(kLetterColour);
    canvas.setFontSize(16);
    for (int i = 1; i <= 14; ++i) {
        DrawDotAt(f, i);
        DrawLetterAt(f, i, text);
    }
}

}  // namespace draw
