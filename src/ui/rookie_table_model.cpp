/*
 * Serves one section of a rookie file to a Qt view as an editable table, and decides which edits
 * may enter it. An edit arrives in setData, which hands a copy to Refusal; that brings the copy to
 * the form the draft reads back and tests it with SavedFault. Accepted text replaces the cell and
 * lifts its mark, while refused text leaves both alone and goes out as a signal with the reason.
 * The column descriptions from RookieColumns drive the sorting, the headers, the choice of editor
 * and the length limits alike.
 */
#include "ui/rookie_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "data/ratings.h"
#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "draft/rookie_file.h"

namespace {

const QColor kFaultColour{255, 200, 200};

// Record columns are compared with those of the section's own record type; names use the
// fielder's, as their column in RookieColumns does.
bool IsNumberColumn(RookieSection section, int recordColumn) {
    if (section == RookieSection::Pitchers) {
        return recordColumn == RecordColumnOf(&PitcherRecord::speed) ||
               recordColumn == RecordColumnOf(&PitcherRecord::index);
    }
    return recordColumn == RecordColumnOf(&FielderRecord::index);
}

// The value's fault once it stands in the field of a player of the section.
ValueFault SavedFault(RookieSection section, int recordColumn, const std::string& value) {
    // The value is tried in a fresh record, so the table's rows are not touched by the test.
    if (section == RookieSection::Pitchers) {
        PitcherRecord pitcher;
        PlayerColumn(pitcher, recordColumn) = value;
        return SavedValueFault(pitcher, recordColumn);
    }
    FielderRecord fielder;
    PlayerColumn(fielder, recordColumn) = value;
    const ValueFault fault = SavedValueFault(fielder, recordColumn);
    // A fielder's check is final for the fielder section, and a name that already fails as a
    // fielder needs no second test.
    if (fault || section != RookieSection::Names) {
        return fault;
    }
    // A name serves a fielder or a pitcher: it must do for both.
    PitcherRecord pitcher;
    pitcher.name = value;
    return SavedValueFault(pitcher, RecordColumnOf(&PitcherRecord::name));
}

}  // namespace

// The lists are function-local statics, built on the first call and kept until the program ends.
// The model holds a reference to its list, so this must not become a return by value or a list
// that is rebuilt.
const std::vector<RookieSectionColumn>& RookieColumns(RookieSection section) {
    const auto columnsOf = [](PlayerKind kind) {
        const std::vector<ListColumn>& shown =
            kind == PlayerKind::Pitcher ? PitcherColumns() : FielderColumns();
        std::vector<RookieSectionColumn> columns;
        for (const RookieColumn& cut : RookieColumnsOf(kind)) {
            // The result is dereferenced without a test: a field cut from the rating line must
            // also have an entry in the shown columns of its kind. The stored pointer refers to
            // that entry, not to a copy.
            const auto title = std::find_if(shown.begin(), shown.end(), [&](const ListColumn& c) {
                return c.recordColumn == cut.column;
            });
            columns.push_back({&*title, cut});
        }
        return columns;
    };
    // The count of 0 makes Refusal skip its column width test for names, and the last value makes
    // it trim their blanks.
    static const std::vector<RookieSectionColumn> names = {
        {&FielderColumns().front(), {1, 0, RecordColumnOf(&FielderRecord::name), true}}};
    static const std::vector<RookieSectionColumn> fielders = columnsOf(PlayerKind::Fielder);
    static const std::vector<RookieSectionColumn> pitchers = columnsOf(PlayerKind::Pitcher);
    switch (section) {
        case RookieSection::Names:
            return names;
        case RookieSection::Fielders:
            return fielders;
        case RookieSection::Pitchers:
            break;
    }
    return pitchers;
}

RookieTableModel::RookieTableModel(RookieSection section, QObject* parent)
    : QAbstractTableModel(parent), section_(section), columns_(RookieColumns(section)) {}

void RookieTableModel::SetRows(std::vector<std::vector<std::string>> rows, int firstLine) {
    beginResetModel();
    rows_ = std::move(rows);
    firstLine_ = firstLine;
    // Marks are kept by row and column number, so old ones would land on unrelated new entries.
    // MarkFault therefore has to be called after SetRows.
    faults_.clear();
    endResetModel();
}

void RookieTableModel::MarkFault(int row, int column, const QString& tip) {
    faults_[{row, column}] = tip;
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at, {Qt::BackgroundRole, Qt::ToolTipRole});
}

int RookieTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a cell has no children, so a valid parent has no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RookieTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RookieTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const std::string& value =
        rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    const RookieSectionColumn& column = columns_[static_cast<std::size_t>(index.column())];
    const auto fault = faults_.find({index.row(), index.column()});
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(value);
        case Qt::ToolTipRole:
            return fault != faults_.end() ? QVariant(fault->second) : QVariant();
        case Qt::BackgroundRole:
            return fault != faults_.end() ? QVariant(QBrush(kFaultColour)) : QVariant();
        // Numbers are compared as integers, so 9 sorts before 10, which as text would come after
        // it. Text that is no number counts as 0, the result of a failed toInt.
        case kSortRole:
            if (column.shown->role == ColumnRole::CampRating) {
                return RatingValue(value);
            }
            if (IsNumberColumn(section_, column.cut.column)) {
                return QString::fromStdString(value).toInt();
            }
            return QString::fromStdString(value);
        default:
            return {};
    }
}

QVariant RookieTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Rows are labelled with their line in the file: with a first line of 11, the third row
        // shows 13.
        return role == Qt::DisplayRole ? QVariant(firstLine_ + section) : QVariant();
    }
    const RookieSectionColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(column.shown->title);
        case Qt::ToolTipRole:
            return QString::fromStdString(column.shown->legend);
        case kCellEditorRole:
            if (column.shown->role == ColumnRole::CampRating) {
                return static_cast<int>(RookieCellEditor::Letter);
            }
            return static_cast<int>(IsNumberColumn(section_, column.cut.column)
                                        ? RookieCellEditor::Number
                                        : RookieCellEditor::Text);
        case kNumberMaxRole: {
            // The largest number is as many nines as the column has bytes: a count of 3 runs
            // through 9 and 99 to 999, and a count of 0 leaves 0.
            int largest = 0;
            for (int digit = 0; digit < column.cut.count; ++digit) {
                largest = largest * 10 + 9;
            }
            return largest;
        }
        default:
            return {};
    }
}

Qt::ItemFlags RookieTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// A name is a whole line and a field lies at its columns, so each value stands alone: the draft
// cuts the value back as given when it fits, trimmed, or filling its column with blanks where
// the draft keeps them.
QString RookieTableModel::Refusal(int column, std::string& value) const {
    const RookieSectionColumn& at = columns_[static_cast<std::size_t>(column)];
    std::string bytes = EncodeShiftJis(value);
    // A character that Shift-JIS lacks does not survive the round trip, so a difference reveals
    // it.
    if (DecodeShiftJis(bytes) != value) {
        return QStringLiteral("Shift-JIS で書けない文字は使えません。");
    }
    const auto room = static_cast<std::size_t>(at.cut.count);
    // The min keeps the unsigned subtraction from wrapping: with room for 5, a value of 3 bytes
    // gains 2 blanks and one of 7 gains none, to be refused just below. Trimming comes before that
    // length test, so trimmed blanks don't count against the room.
    bytes = at.cut.trimmed ? std::string(TrimShiftJisBlanks(bytes))
                           : bytes + std::string(room - std::min(room, bytes.size()), ' ');
    // The limit is in bytes, and a full-width character takes two of them.
    if (room > 0 && bytes.size() > room) {
        return QStringLiteral("長すぎます（%1 バイトまで）。").arg(room);
    }
    // The value is replaced before the last check, so that what is checked is what would be
    // stored. It stays changed even when a fault follows, so callers should pass a copy.
    value = DecodeShiftJis(bytes);
    const ValueFault fault = SavedFault(section_, at.cut.column, value);
    if (fault.kind == ValueFault::TooLong) {
        return QStringLiteral("長すぎます（%1 バイトまで）。").arg(fault.room);
    }
    if (fault) {
        return at.shown->role == ColumnRole::CampRating
                   ? QStringLiteral("S、A、B、C、D、E、- のどれかです。")
                   : QStringLiteral("空にはできません。");
    }
    return {};
}

bool RookieTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    std::string text = value.toString().toStdString();
    if (const QString why = Refusal(index.column(), text); !why.isEmpty()) {
        emit ValueRefused(index, why);
        return false;
    }
    // Refusal has already normalised the text, so the stored value can differ from the typed one
    // in its blanks.
    rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())] = text;
    // The mark goes before dataChanged is emitted, so a view that repaints in response finds the
    // cell unmarked.
    faults_.erase({index.row(), index.column()});
    emit dataChanged(index, index);
    emit Edited();
    return true;
}
