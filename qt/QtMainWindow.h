// The program's window: the menus 「立体」 and 「授業」 above the client area, which is the
// form Form1 itself, so that every place in the form stays as it is.
#pragma once

#include <QMainWindow>

#include "form/ControlTable.h"
#include "qt/QtForm1.h"

namespace toolkit::qt {

class QtMainWindow : public QMainWindow {
  public:
    // Without a pump of its own the form uses the real clock and queue.
    explicit QtMainWindow(EventPump* pump = nullptr);

    QtForm1& form() { return *form_; }
    // The menu's item by its name in the menu's table.
    QAction* menuItem(const char* name) const;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenu(const window::MenuDefinition& definition);

    QtForm1* form_;
};

}  // namespace toolkit::qt
