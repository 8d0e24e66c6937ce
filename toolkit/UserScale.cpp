#include "toolkit/UserScale.h"

namespace toolkit {

DevicePoint ScreenMapping::toDevice(double x, double y) const {
    DevicePoint p{device_.x, device_.y};
    if (width_ != 0) p.x += (x - left_) / width_ * device_.width;
    if (height_ != 0) p.y += (y - top_) / height_ * device_.height;
    return p;
}

UserPoint ScreenMapping::fromDevice(double px, double py) const {
    UserPoint p{left_, top_};
    if (device_.width != 0) p.x += (px - device_.x) / device_.width * width_;
    if (device_.height != 0) p.y += (py - device_.y) / device_.height * height_;
    return p;
}

void UserScale::SetScale(double left, double top, double right, double bottom) {
    custom_ = true;
    left_ = left;
    top_ = top;
    width_ = right - left;
    height_ = bottom - top;
}

void UserScale::becomeCustom(DeviceRect device) {
    if (custom_) return;
    custom_ = true;
    left_ = 0;
    top_ = 0;
    width_ = device.width;
    height_ = device.height;
}

void UserScale::setScaleWidth(double width, DeviceRect device) {
    becomeCustom(device);
    width_ = width;
}

void UserScale::setScaleHeight(double height, DeviceRect device) {
    becomeCustom(device);
    height_ = height;
}

ScreenMapping UserScale::mapping(DeviceRect device) const {
    return ScreenMapping(scaleLeft(), scaleTop(), scaleWidth(device), scaleHeight(device), device);
}

}  // namespace toolkit
