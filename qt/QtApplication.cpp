#include "qt/QtApplication.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace toolkit::qt {

void PrepareApplication() {
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(
        QStringLiteral("ＭＳ ゴシック"),
        {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(QStringLiteral("HGS創英角ﾎﾟｯﾌﾟ体"),
                               {QStringLiteral("HGSSoeiKakupoptai"), QStringLiteral("MotoyaLMaru"),
                                QStringLiteral("モトヤLマルベリ3等幅")});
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
