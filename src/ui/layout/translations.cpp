/*
 * Installs Qt's own Japanese texts for the whole program, or leaves things as they are when they
 * cannot be loaded.
 */
#include "ui/layout/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void InstallQtTranslations() {
    // The application object becomes the owner, so it has to exist before this call.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}
