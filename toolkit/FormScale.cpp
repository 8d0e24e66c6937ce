/*
 * Converts places and lengths in window units to whole pixels, and passes a form's scale calls on
 * to its FormScale. The client size is asked for at each conversion, so results follow a resize.
 * Places go through the full mapping, while lengths use only the ratio of client size to scale
 * size.
 */
#include "toolkit/FormScale.h"

#include <cmath>

namespace toolkit {

namespace {

// Limits the value to 1048576 either way before rounding, so the conversion to int cannot
// overflow; NaN and infinities give 0. Halves round away from zero: 2.5 gives 3.
int ToWholePixels(double pixels) {
    if (!std::isfinite(pixels)) return 0;
    constexpr double kFarthest = 1 << 20;
    if (pixels > kFarthest) return static_cast<int>(kFarthest);
    if (pixels < -kFarthest) return static_cast<int>(-kFarthest);
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

int FormScale::toPixelsX(float units) const {
    return ToWholePixels(scale_.mapping(client()).toDevice(units, 0).x);
}

int FormScale::toPixelsY(float units) const {
    return ToWholePixels(scale_.mapping(client()).toDevice(0, units).y);
}

int FormScale::lengthToPixelsX(float units) const {
    const double width = scale_.scaleWidth(client());
    // A scale of zero width gives 0 instead of a division by zero. With 100 units across 640
    // pixels, 25 units come to 160.
    return ToWholePixels(width == 0 ? 0 : units / width * client().width);
}

int FormScale::lengthToPixelsY(float units) const {
    const double height = scale_.scaleHeight(client());
    return ToWholePixels(height == 0 ? 0 : units / height * client().height);
}

void ScaledForm::setScaleWidth(float width) {
    formScale_.scale().setScaleWidth(width, formScale_.client());
}

void ScaledForm::setScaleHeight(float height) {
    formScale_.scale().setScaleHeight(height, formScale_.client());
}

float ScaledForm::scaleWidth() const {
    return static_cast<float>(formScale_.scale().scaleWidth(formScale_.client()));
}

float ScaledForm::scaleHeight() const {
    return static_cast<float>(formScale_.scale().scaleHeight(formScale_.client()));
}

void ScaledForm::SetScale(float left, float top, float right, float bottom) {
    formScale_.scale().SetScale(left, top, right, bottom);
}

}  // namespace toolkit
