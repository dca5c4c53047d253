/*
 * Builds the settings path from the executable's folder, so QCoreApplication must exist first.
 */
#include <QCoreApplication>
#include <QDir>

#include "ui/program_settings.h"

QString ProgramSettingsFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kelvoro2.ini"));
}
