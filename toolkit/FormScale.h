// The window's user scale over its client area, and the whole pixels that a
// control's place in window units comes to.
#pragma once

#include <functional>

#include "toolkit/Toolkit.h"
#include "toolkit/UserScale.h"

namespace toolkit {

class FormScale {
  public:
    // The client area's size in pixels, asked afresh each time.
    using ClientSize = std::function<DeviceRect()>;
    explicit FormScale(ClientSize client) : client_(std::move(client)) {}

    UserScale& scale() { return scale_; }
    const UserScale& scale() const { return scale_; }
    DeviceRect client() const { return client_(); }
    int toPixelsX(float units) const;
    int toPixelsY(float units) const;
    int lengthToPixelsX(float units) const;
    int lengthToPixelsY(float units) const;

  private:
    ClientSize client_;
    UserScale scale_;
};

// The scale operations of a window, over its FormScale; a front end adds
// Repaint.
class ScaledForm : public Form {
  public:
    explicit ScaledForm(FormScale::ClientSize client) : formScale_(std::move(client)) {}
    void setScaleWidth(float width) override;
    void setScaleHeight(float height) override;
    float scaleWidth() const override;
    float scaleHeight() const override;
    void SetScale(float left, float top, float right, float bottom) override;
    const FormScale& formScale() const { return formScale_; }

  private:
    FormScale formScale_;
};

}  // namespace toolkit
