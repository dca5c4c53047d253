#include "ui/translation/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt 6 moved the names its file dialog gives the kinds of entry (Folder, Drive, Shortcut...) from
// QFileDialog to QAbstractFileIconProvider; the Japanese translation of this Qt still has them
// only under the old name, so the dialog said "Folder". They are looked up there.
class FileKindNames : public QTranslator {
  public:
    FileKindNames(const QTranslator& qt, QObject* parent) : QTranslator(parent), qt_(qt) {}

    QString translate(const char* context, const char* sourceText, const char*,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        return qt_.translate("QFileDialog", sourceText, nullptr, n);
    }
    bool isEmpty() const override { return false; }

  private:
    const QTranslator& qt_;
};

}  // namespace

bool InstallQtTranslations() {
    // The program speaks Japanese whatever the system's language: so do the kinds of file Qt's
    // dialog shows, which it names in the language of the default locale.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(new FileKindNames(*translator, translator));
    return true;
}
