#pragma once

// Where Qt keeps the user's own Qt settings: a file on Linux (~/.config/QtProject.conf), keys of
// the registry on Windows (HKCU\Software\QtProject\OrganizationDefaults). Written whenever Qt
// writes a setting, and made where it did not exist yet.

#include <QSettings>

// The user's Qt settings, as Qt's widgets open them.
inline QSettings UserQtSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
}

// Which parts of the store existed: the Windows key of the organisation (the folder on Linux,
// which the system keeps), and the key or file of the settings themselves.
struct QtSettingsStoreState {
    bool organisation = false;
    bool settings = false;
};

QtSettingsStoreState RememberQtSettingsStore();
// Removes the parts of the store that had not existed, once everything in them is gone.
void RestoreQtSettingsStore(const QtSettingsStoreState& before);
