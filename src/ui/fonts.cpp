/*
 * Gives the program its default font and names Japanese fonts to stand in where the Windows ones
 * are not installed.
 */
#include "ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace {

// Tried in this order.
const QStringList kJapaneseGothic = {
    QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
    QStringLiteral("IPAGothic"),  QStringLiteral("Noto Sans CJK JP"),
    QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
};
constexpr int kDefaultPointSize = 9;

}  // namespace

void SetUpFonts() {
    for (const QString& designed :
         {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
          QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS UI Gothic")}) {
        // Qt looks substitutes up by the requested family name, so the full-width and the ASCII
        // spelling each need an entry.
        QFont::insertSubstitutions(designed, kJapaneseGothic);
    }
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"), kDefaultPointSize);
    QApplication::setFont(font);
}
