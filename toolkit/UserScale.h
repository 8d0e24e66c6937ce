// User coordinate systems of the window and the canvas, and their mapping onto
// device pixels.
#pragma once

namespace toolkit {

struct DevicePoint {
    double x = 0;
    double y = 0;
};

struct UserPoint {
    double x = 0;
    double y = 0;
};

struct DeviceRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Linear on each axis: (left, top) at the device rectangle's top-left corner,
// (left + width, top + height) at its bottom-right. A negative height makes y
// grow upward. A rectangle or scale without extent maps everything onto its
// corner instead of dividing by zero.
class ScreenMapping {
  public:
    ScreenMapping(double left, double top, double width, double height, DeviceRect device)
        : left_(left), top_(top), width_(width), height_(height), device_(device) {}

    DevicePoint toDevice(double x, double y) const;
    UserPoint fromDevice(double px, double py) const;

  private:
    double left_, top_, width_, height_;
    DeviceRect device_;
};

// The scale of a control: device units (pixels) until a user scale is set,
// then fixed user units that stretch with the control.
class UserScale {
  public:
    void SetScale(double left, double top, double right, double bottom);
    // Whether SetScale with these would change nothing.
    bool isScale(double left, double top, double right, double bottom) const {
        return custom_ && left_ == left && top_ == top && width_ == right - left &&
               height_ == bottom - top;
    }
    void setScaleWidth(double width, DeviceRect device);
    void setScaleHeight(double height, DeviceRect device);
    double scaleLeft() const { return custom_ ? left_ : 0; }
    double scaleTop() const { return custom_ ? top_ : 0; }
    double scaleWidth(DeviceRect device) const { return custom_ ? width_ : device.width; }
    double scaleHeight(DeviceRect device) const { return custom_ ? height_ : device.height; }
    ScreenMapping mapping(DeviceRect device) const;

  private:
    void becomeCustom(DeviceRect device);

    bool custom_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace toolkit
