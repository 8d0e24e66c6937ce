// A soak of the real window: 100,000 redraws by the view-angle bar, with the
// string, the length panel and its graph on, and how much resident memory
// grew meanwhile. Run: make bench
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "qt/QtApplication.h"
#include "qt/QtForm1.h"

namespace {

// Resident memory in megabytes, from the kernel's count of pages.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    toolkit::qt::PrepareApplication();
    toolkit::qt::QtForm1 window;
    window.show();
    QCoreApplication::processEvents();
    window.findChild<QRadioButton*>("Option1(0)")->click();
    window.findChild<QCheckBox*>("panelCheckBox")->click();
    QScrollBar* theta = window.findChild<QScrollBar*>("HScroll1");

    const long redraws = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    const long warmUp = 1000;
    double before = 0;
    for (long i = 0; i < redraws + warmUp; ++i) {
        if (i == warmUp) before = ResidentMegabytes();
        theta->setValue(i % 2 == 0 ? 51 : 50);
        if (i % 100 == 0) QCoreApplication::processEvents();
    }
    const double after = ResidentMegabytes();
    std::printf("| soak | %ld redraws | resident %.1f MB, growth %.3f MB | growth <= 1 MB |\n",
                redraws, after, after - before);
    return 0;
}
