/*
 * Builds the picture's Japanese text alternative from the controls' present values and the scene's
 * points, then sets it on the canvas, replacing the whole text on each call.
 */
#include "exercise/PictureDescription.h"

#include "exercise/Route.h"
#include "exercise/StringLength.h"
#include "form/Form1.h"
#include "scene/Conversions.h"

namespace exercise {

namespace {

const char* EdgeName(scene::Edge edge) {
    switch (edge) {
        case scene::Edge::BF:
            return "BF";
        case scene::Edge::BC:
            return "BC";
        case scene::Edge::CD:
            return "CD";
        case scene::Edge::None:
            break;
    }
    return "";
}

}  // namespace

std::string PictureDescription(const window::Form1& f) {
    std::string text = "直方体ABCD-EFGHの図。";
    const scene::Edge edge = ChosenEdge(f);
    // Returning here keeps None away from EdgeName, which would give an empty name, and from
    // DrawnStringLength, which would measure the route over BF.
    if (edge == scene::Edge::None) return text + "ひもの通る辺はまだ選ばれていません。";
    text += std::string("ひもは頂点Aから辺") + EdgeName(edge) + "上を通って頂点Gまで。";
    text += "面を開いた角度は" + std::to_string(f.ui.HScroll5.value()) + "度。";
    if (f.ui.panelCheckBox.value())
        text += "ひもの長さは" + scene::TwoPlaces(DrawnStringLength(f.scene, edge)) + "。";
    return text;
}

void DescribePicture(window::Form1& f) {
    f.ui.Picture1(1).setDescription(PictureDescription(f));
}

}  // namespace exercise
