#pragma once

// The program's file dialogs: the system's where Qt uses it (Windows), else Qt's own, whose
// columns are made to fit their texts. Qt's dialog remembers its last folder, its history and its
// view in the user's Qt settings (HKCU\Software\QtProject on Windows, ~/.config/QtProject.conf on
// Linux) when it closes; the program writes nothing outside its folder but the leagues it saves,
// so those settings are put back as they were.

#include <QFileDialog>
#include <QString>
#include <QStringList>

struct FileDialogRequest {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString title;  // empty: the dialog's own
    QString folder;
    QStringList filters;
    QString defaultSuffix;  // added to a name without an extension when saving
};

// Runs the dialog to its end; the file chosen, "" when it was cancelled.
QString AskForFile(QWidget* parent, const FileDialogRequest& request);
