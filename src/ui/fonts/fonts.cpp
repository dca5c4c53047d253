#include "ui/fonts/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace {

// Linux's; then Windows' own for a Windows without the MS Gothic family, which outside Japan is an
// optional feature (Yu Gothic UI is on every Windows 10 and 11). Under Wine a program sees the
// fonts of the machine Wine runs on.
const QStringList kJapaneseGothic = {
    QStringLiteral("IPAPGothic"),   QStringLiteral("IPAexGothic"),
    QStringLiteral("IPAGothic"),    QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("VL PGothic"),   QStringLiteral("TakaoPGothic"),
    QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
};
constexpr int kDefaultPointSize = 9;

}  // namespace

void SetUpFonts() {
    for (const QString& designed :
         {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
          QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS UI Gothic")}) {
        QFont::insertSubstitutions(designed, kJapaneseGothic);
    }
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"), kDefaultPointSize);
    QApplication::setFont(font);
}
