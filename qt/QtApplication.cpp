#include "qt/QtApplication.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "toolkit/Faces.h"

namespace toolkit::qt {

void PrepareApplication() {
    // Where the settings are kept, such as the class's site for 共有.
    QCoreApplication::setOrganizationName(QStringLiteral("surface-path"));
    QCoreApplication::setApplicationName(QStringLiteral("surface-path"));
    for (const FaceFamily& family : FaceFamilies()) {
        QStringList standIns;
        for (const char* standIn : family.standIns) standIns << QString::fromUtf8(standIn);
        QFont::insertSubstitutions(QString::fromUtf8(family.face), standIns);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LoadJapaneseTranslations();
}

// Qt's own dialogs in Japanese, like the rest of the window. Without the
// translations installed they stay in English, and the window still works.
void LoadJapaneseTranslations() {
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

}  // namespace toolkit::qt
