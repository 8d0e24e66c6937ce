#include <QApplication>

#include "qt/QtApplication.h"
#include "qt/QtMainWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    toolkit::qt::QtMainWindow window;
    window.show();
    return application.exec();
}
