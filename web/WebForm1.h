// The window Form1 as the page: creates every control from the window's
// table as a real element, hands them to the system's handlers, and runs the
// events that the page queues for it.
#pragma once

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/ControlTable.h"
#include "form/Form1.h"
#include "toolkit/FormScale.h"
#include "web/WebCanvas.h"
#include "web/WebControls.h"

namespace toolkit::web {

class WebForm1;

// The page's clock and event queue. A page cannot block its thread, so the
// wait sleeps (Asyncify) and wakes early when the pupil does something.
class WebEventPump : public EventPump {
  public:
    explicit WebEventPump(WebForm1& form) : form_(form) {}
    std::uint32_t GetTickCount() override;
    void ProcessPendingEvents(std::uint32_t waitMs) override;
    // A page is never closed while its code runs.
    bool windowClosed() const override { return false; }

  private:
    WebForm1& form_;
};

class WebForm1 : public ScaledForm {
  public:
    WebForm1();
    // Form_Resize and Form_Activate, as the window is first shown.
    void show();
    // The browser paints the page whenever a handler lets it.
    void Repaint() override {}
    void CopyFigure(const std::string& svg) override;
    void SaveFigure(const std::string& svg) override;
    void ShowShare(const ShareSheet& sheet) override;
    Site SiteAddress() override;
    void RememberSiteAddress(const std::string& address) override;
    void Notify(const std::string& text) override;
    void TickMenuItem(const std::string& name) override;
    void CheckMenuItem(const std::string& name, bool on) override;
    void CaptionMenuItem(const std::string& name, const std::string& caption) override;
    void ShowReadings(bool on) override;
    void SaveCard(const Card& card) override;
    double cardTextWidth(const std::string& text, const std::string& face, double pixels,
                         bool bold) const override;
    void UseUdFace(bool on) override;
    // Every event the page has queued, each to its handler.
    void runQueuedEvents();
    window::Form1& system() { return *system_; }
    // The picture of the box, Picture1(1).
    const Canvas& canvas() const { return *canvas_; }

  private:
    void createControl(const window::ControlDefinition& definition);
    void createMenu(const window::MenuDefinition& menu);
    void dispatch(const emscripten::val& event);
    void handInputCodes();
    // Before the page shows or reads the canvases.
    void showPictures();
    // A text of the program's for the page, with its readings while ふりがな
    // is on.
    emscripten::val piecesOf(const std::string& text) const;
    // The page's own texts with their readings, or without, once ふりがな
    // turned on or off.
    void showPageReadings();

    WebEventPump pump_;
    std::map<std::string, std::unique_ptr<Control>> controls_;
    WebPictureBox* canvas_ = nullptr;
    std::vector<WebPictureBox*> canvases_;
    std::unique_ptr<window::Form1> system_;
    bool pageReadings_ = false;
};

}  // namespace toolkit::web
