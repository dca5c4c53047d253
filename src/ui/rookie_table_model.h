#pragma once

// One section of a rookie file in the rookie editor: a row an entry (a name or a rating line), a
// column a field, each value as the draft reads it. The rows are the file's: none is added or
// removed. A value is taken only when the draft would read it back as given and the game could
// save it with the player (the rookie check's rules); the places the check found when the file
// was opened stay marked until their value is mended.

#include <QAbstractTableModel>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "draft/rookie_file.h"
#include "table/list_columns.h"

enum class RookieSection { Names, Fielders, Pitchers };

// A column of a section: its title and legend as the rookie lists show them, and where the
// draft cuts its field from a rating line (count 0 for a name, which is a whole line).
struct RookieSectionColumn {
    const ListColumn* shown;
    RookieColumn cut;
};
// The name, or the fields of a rating line in their order on the line.
const std::vector<RookieSectionColumn>& RookieColumns(RookieSection section);

// How a column's cells are edited, as the model's horizontal header gives it in kCellEditorRole.
enum class RookieCellEditor { Letter, Number, Text };
inline constexpr int kCellEditorRole = Qt::UserRole + 1;
inline constexpr int kNumberMaxRole = Qt::UserRole + 2;  // the largest number a column holds
// What the sorting compares: a rating letter by its value, a number as one, a text as it is.
inline constexpr int kSortRole = Qt::UserRole + 3;

class RookieTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit RookieTableModel(RookieSection section, QObject* parent = nullptr);

    // The entries, each its fields' values (UTF-8) in column order, and the file line of the
    // first; the marks go.
    void SetRows(std::vector<std::vector<std::string>> rows, int firstLine);
    const std::vector<std::vector<std::string>>& Rows() const { return rows_; }

    // Marks a cell as a place the draft cannot use, with what the player is told of it.
    void MarkFault(int row, int column, const QString& tip);
    // The marked cells by (row, column), with their tips.
    const std::map<std::pair<int, int>, QString>& Faults() const { return faults_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    // A value setData did not take, and why, for the player.
    void ValueRefused(const QModelIndex& index, const QString& why);
    // A value was taken: the rows differ from the file's.
    void Edited();

  private:
    RookieSection section_;
    const std::vector<RookieSectionColumn>& columns_;
    std::vector<std::vector<std::string>> rows_;
    int firstLine_ = 1;
    std::map<std::pair<int, int>, QString> faults_;

    // Why the value cannot stand in the column; "" when it can, with `value` made what the draft
    // reads back from it.
    QString Refusal(int column, std::string& value) const;
};
