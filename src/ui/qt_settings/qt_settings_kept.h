#pragma once

// Qt's own settings of the user, where Qt's widgets (its file dialog) write: kept as they were
// while an object of this type lives, and put back, to the last key, when it goes.

#include <QMap>
#include <QString>
#include <QVariant>

#include "ui/qt_settings/qt_settings_store.h"

class QtSettingsKept {
  public:
    QtSettingsKept();
    ~QtSettingsKept();
    QtSettingsKept(const QtSettingsKept&) = delete;
    QtSettingsKept& operator=(const QtSettingsKept&) = delete;

  private:
    QtSettingsStoreState store_;
    QMap<QString, QVariant> fileDialog_;
};
