#include <QApplication>
#include <QStringList>

#include "qt/QtApplication.h"
#include "qt/QtMainWindow.h"
#include "window/Events.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    toolkit::qt::QtMainWindow window;
    window.show();
    // A task handed out as a link opens where the link says.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window::RaiseTaskLink(window.form().system(), arguments.at(1).toStdString());
    return application.exec();
}
