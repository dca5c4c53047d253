/*
 * Lets each column of the rookie tables be edited with the widget its header data asks for.
 * createEditor reads the kind from the model's header, while setEditorData and setModelData tell
 * it from the type of the widget they are given. A new kind of editor therefore needs a branch in
 * all three.
 */
#include "ui/rookie_cell_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "ui/rookie_table_model.h"

namespace {

RookieCellEditor EditorOf(const QModelIndex& index) {
    return static_cast<RookieCellEditor>(
        index.model()->headerData(index.column(), Qt::Horizontal, kCellEditorRole).toInt());
}

}  // namespace

QWidget* RookieCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    switch (EditorOf(index)) {
        case RookieCellEditor::Letter: {
            auto* letters = new QComboBox(parent);
            for (const char* letter : {"S", "A", "B", "C", "D", "E", "-"}) {
                letters->addItem(QString::fromLatin1(letter));
            }
            return letters;
        }
        case RookieCellEditor::Number: {
            auto* number = new QSpinBox(parent);
            // The upper bound comes from the column's own header data, so columns can differ in
            // their maximum.
            number->setRange(
                0,
                index.model()->headerData(index.column(), Qt::Horizontal, kNumberMaxRole).toInt());
            return number;
        }
        case RookieCellEditor::Text:
            break;
    }
    return new QLineEdit(parent);
}

void RookieCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString value = index.data(Qt::EditRole).toString();
    if (auto* letters = qobject_cast<QComboBox*>(editor)) {
        // findText gives -1 for a value not in the list; max turns that into 0, so the box opens
        // on "S".
        letters->setCurrentIndex(std::max(0, letters->findText(value.trimmed())));
    } else if (auto* number = qobject_cast<QSpinBox*>(editor)) {
        number->setValue(value.trimmed().toInt());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(value);
    }
}

// A value the model refuses leaves the cell as it was; the model says why.
void RookieCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (auto* letters = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, letters->currentText());
    } else if (auto* number = qobject_cast<QSpinBox*>(editor)) {
        // Text still being typed is turned into the value first, so that value() below doesn't
        // return the number from before the typing.
        number->interpretText();
        model->setData(index, QString::number(number->value()));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text());
    }
}
