#include "ui/qt_settings/qt_settings_kept.h"

#include <QSettings>

namespace {

// The group Qt's file dialog writes into.
const QString kFileDialogGroup = QStringLiteral("FileDialog");

}  // namespace

QtSettingsKept::QtSettingsKept() : store_(RememberQtSettingsStore()) {
    QSettings settings = UserQtSettings();
    settings.setFallbacksEnabled(false);  // the system's settings are not the user's to keep
    settings.beginGroup(kFileDialogGroup);
    for (const QString& key : settings.allKeys()) {
        fileDialog_.insert(key, settings.value(key));
    }
}

QtSettingsKept::~QtSettingsKept() {
    {
        QSettings settings = UserQtSettings();
        settings.remove(kFileDialogGroup);
        settings.beginGroup(kFileDialogGroup);
        for (auto kept = fileDialog_.cbegin(); kept != fileDialog_.cend(); ++kept) {
            settings.setValue(kept.key(), kept.value());
        }
    }
    RestoreQtSettingsStore(store_);
}
