#include <QFile>

#include "ui/qt_settings/qt_settings_store.h"

QtSettingsStoreState RememberQtSettingsStore() {
    return {true, QFile::exists(UserQtSettings().fileName())};
}

void RestoreQtSettingsStore(const QtSettingsStoreState& before) {
    // A file that had not existed holds nothing but what was written since.
    if (!before.settings) {
        QFile::remove(UserQtSettings().fileName());
    }
}
