// The window Form1 as a Qt widget: creates every control, hands them to the
// system's handlers and forwards the toolkit's events to them.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/ControlTable.h"
#include "form/Form1.h"
#include "qt/QtCanvas.h"
#include "qt/QtControls.h"

namespace toolkit::qt {

class QtForm1;

// The property of a menu's title or item that keeps its words as the
// program gave them, without readings.
inline constexpr char kMenuCaption[] = "menuCaption";

// The real clock and event queue.
class QtEventPump : public EventPump {
  public:
    explicit QtEventPump(const QtForm1& window);
    std::uint32_t GetTickCount() override;
    void ProcessPendingEvents(std::uint32_t waitMs) override;
    bool windowClosed() const override;

  private:
    const QtForm1& window_;
    QElapsedTimer clock_;
    qint64 lastTickAt_ = 0;  // nanoseconds on the clock at the last GetTickCount
};

// The figure into a file: SVG when the name ends in .svg, PNG otherwise.
bool WriteFigure(const QString& path, const QImage& raster, const std::string& svg);

// The text's QR code, black modules on white with the standard quiet zone of
// four modules round it, `pixelsPerModule` pixels a module.
QImage QrCodeImage(const std::string& text, int pixelsPerModule);

// The pupil's card: the title over the figure, the lines under it, on white,
// its words also in the PNG's Description.
QImage CardImage(const Card& card, const QImage& figure);

// The name with the suffix of the file type chosen in the save dialog, which
// decides the format, added where the name lacks it.
QString WithChosenSuffix(const QString& path, const QString& nameFilter);

class QtForm1 : public QWidget, public ScaledForm {
  public:
    // Without a pump of its own the window uses the real clock and queue.
    explicit QtForm1(EventPump* pump = nullptr);
    ~QtForm1() override;

    void Repaint() override;
    void CopyFigure(const std::string& svg) override;
    void SaveFigure(const std::string& svg) override;
    void ShowShare(const ShareSheet& sheet) override;
    Site SiteAddress() override;
    void RememberSiteAddress(const std::string& address) override;
    // The site given on the command line, before the remembered one.
    void giveSiteAddress(const std::string& address) { givenSite_ = address; }
    void Notify(const std::string& text) override;
    void TickMenuItem(const std::string& name) override;
    void CheckMenuItem(const std::string& name, bool on) override;
    void CaptionMenuItem(const std::string& name, const std::string& caption) override;
    void ShowReadings(bool on) override;
    void SaveCard(const Card& card) override;
    double cardTextWidth(const std::string& text, const std::string& face, double pixels,
                         bool bold) const override;
    void UseUdFace(bool on) override;
    // What the window last told the pupil.
    const std::string& lastNotice() const { return lastNotice_; }

    bool closed() const { return closed_; }
    // The window holding the form came back from being minimised: laid out
    // and drawn again, as after any change of its size.
    void restored();
    window::Form1& system() { return *system_; }
    QtPictureBox& canvas() { return *canvas_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* createWidget(const window::ControlDefinition& definition);
    void createControl(const window::ControlDefinition& definition);
    void adopt(const char* name, std::unique_ptr<Control> control);
    void connectHandlers();
    void setFocusOrder();
    QString askWhereToSave(const QString& title, const QString& name, const QString& types);

    std::unique_ptr<QtEventPump> ownPump_;
    EventPump* pump_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    QtPictureBox* canvas_ = nullptr;
    std::unique_ptr<window::Form1> system_;
    bool loaded_ = false;
    bool activated_ = false;
    bool closed_ = false;
    std::string lastNotice_;
    std::string givenSite_;
};

}  // namespace toolkit::qt
