#include <QApplication>

#include "qt/QtApplication.h"
#include "qt/QtForm1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    toolkit::qt::QtForm1 form;
    form.show();
    return application.exec();
}
