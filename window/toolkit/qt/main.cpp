/*
 * Prepares the application before building the form, then returns the event loop's exit code.
 */
#include <QApplication>

#include "window/toolkit/qt/QtApplication.h"
#include "window/toolkit/qt/QtForm1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    toolkit::qt::QtForm1 form;
    form.show();
    return application.exec();
}
