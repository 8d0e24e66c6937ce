/*
 * Builds a window from three menu tables around a single form and passes the window's events down
 * to that form. A menu action becomes a click raised by name on the form's system, and a restore
 * or a close of the window is handed to the form.
 */
#include "qt/QtMainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>

#include "form/ControlTable.h"
#include "program/Events.h"

namespace toolkit::qt {

QtMainWindow::QtMainWindow(EventPump* pump) : form_(new QtForm1(pump)) {
    const window::WindowDefinition& definition = window::Form1Definition();
    setWindowTitle(QString::fromUtf8(definition.title));
    createMenu(window::SolidMenu());
    createMenu(window::LessonMenu());
    createMenu(window::ClassicsMenu());
    setCentralWidget(form_);
    const window::PixelRect client = definition.client;
    move(client.x, client.y);
    // The menu bar takes its height out of the window, so it is added for the form to keep the
    // full client height: 500 with a bar of 22 gives 522. The menus must exist by now, or the hint
    // would be too small.
    resize(client.width, client.height + menuBar()->sizeHint().height());
}

void QtMainWindow::createMenu(const window::MenuDefinition& definition) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(definition.title));
    menu->menuAction()->setProperty(kMenuCaption, QString::fromUtf8(definition.title));
    const bool ticked = definition.kind == window::MenuKind::OneTicked;
    auto* group = ticked ? new QActionGroup(this) : nullptr;
    for (const window::MenuItem& item : definition.items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setProperty(kMenuCaption, QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        action->setCheckable(definition.kind != window::MenuKind::Commands);
        // Compares addresses, so just the first item of a ticked menu starts checked. Setting the
        // tick emits no triggered signal, so no click is raised here.
        action->setChecked(group != nullptr && &item == &definition.items.front());
        if (group != nullptr) group->addAction(action);
        // The lambda owns a copy of the name, since it runs long after this loop.
        connect(action, &QAction::triggered, this, [this, name = std::string(item.name)] {
            window::RaiseClick(form_->system(), name);
        });
    }
}

QAction* QtMainWindow::menuItem(const char* name) const {
    return findChild<QAction*>(QString::fromUtf8(name));
}

// The form is no window of its own: it hears of a restore from here.
void QtMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    // Both states are needed: other state changes, such as maximising, must not count as a
    // restore.
    if (wasMinimised && !isMinimized()) form_->restored();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
    form_->close();
    event->accept();
}

}  // namespace toolkit::qt
