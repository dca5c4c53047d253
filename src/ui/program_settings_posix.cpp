/*
 * Builds the settings path under Qt's per-user configuration folder, creating neither folder nor
 * file.
 */
#include <QStandardPaths>

#include "ui/program_settings.h"

QString ProgramSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kelvoro2/kelvoro2.ini");
}
