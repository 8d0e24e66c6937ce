#include <QApplication>
#include <QStringList>

#include "program/Events.h"
#include "qt/QtApplication.h"
#include "qt/QtMainWindow.h"

// surface-path [--site ADDRESS] [TASK]: the class's site for 共有's QR code,
// and a task handed out as a link, which opens where the link says.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    toolkit::qt::QtMainWindow window;
    const QStringList arguments = QApplication::arguments().mid(1);
    QStringList tasks;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(QStringLiteral("--site=")))
            window.form().giveSiteAddress(argument.mid(7).toStdString());
        else if (argument == QStringLiteral("--site") && i + 1 < arguments.size())
            window.form().giveSiteAddress(arguments.at(++i).toStdString());
        else
            tasks << argument;
    }
    window.show();
    if (!tasks.isEmpty())
        window::RaiseTaskLink(window.form().system(), tasks.first().toStdString());
    return application.exec();
}
