#include "ui/qt_settings/qt_settings_store.h"

namespace {

// The registry keys of the user's Qt settings: the organisation's key under the user's software,
// and in it the key of the settings of no application in particular.
const QString kUserSoftware = QStringLiteral("HKEY_CURRENT_USER\\Software");
const QString kOrganisation = QStringLiteral("QtProject");
const QString kSettings = QStringLiteral("OrganizationDefaults");

QString OrganisationKey() {
    return kUserSoftware + QLatin1Char('\\') + kOrganisation;
}

}  // namespace

QtSettingsStoreState RememberQtSettingsStore() {
    const bool organisation =
        QSettings(kUserSoftware, QSettings::NativeFormat).childGroups().contains(kOrganisation);
    const bool settings =
        organisation &&
        QSettings(OrganisationKey(), QSettings::NativeFormat).childGroups().contains(kSettings);
    return {organisation, settings};
}

void RestoreQtSettingsStore(const QtSettingsStoreState& before) {
    // A key that had not existed holds nothing but what was written since.
    if (!before.settings) {
        QSettings(OrganisationKey(), QSettings::NativeFormat).remove(kSettings);
    }
    if (!before.organisation) {
        QSettings(kUserSoftware, QSettings::NativeFormat).remove(kOrganisation);
    }
}
