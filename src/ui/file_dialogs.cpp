#include "ui/file_dialogs.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

#include "ui/qt_settings/qt_settings_kept.h"

namespace {

// Wide enough for the name of a league beside the size, type and date of its file.
constexpr int kQtDialogMinimumWidth = 760;

// Once Qt's own dialog is built, at its first showing, its list gives every column but the name
// the width of its texts, and the name the rest, instead of cutting texts short.
class FitColumnsWhenShown : public QObject {
  public:
    explicit FitColumnsWhenShown(QFileDialog* dialog) : QObject(dialog) {
        dialog->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        watched->removeEventFilter(this);
        auto* dialog = static_cast<QFileDialog*>(watched);
        if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = list->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(QHeaderView::ResizeToContents);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            dialog->resize(std::max(dialog->width(), kQtDialogMinimumWidth), dialog->height());
        }
        return false;
    }
};

}  // namespace

QString AskForFile(QWidget* parent, const FileDialogRequest& request) {
    // Declared first, so that it puts the settings back once the dialog is gone.
    const QtSettingsKept settings;
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(request.mode);
    dialog.setFileMode(request.mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    new FitColumnsWhenShown(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}
