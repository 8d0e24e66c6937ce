#include "qt/QtApplication.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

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
}

}  // namespace toolkit::qt
