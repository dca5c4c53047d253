#pragma once

// The columns of every list, each described once: its title, its width, the field of the player's
// record it shows (by its record column, RecordColumnOf(&FielderRecord::arm), so that a column
// moved in the record's line moves here too) and its role. The builders lay out and fill their
// lists from these descriptions, so adding a column to a list is one more row of its
// description.

#include <functional>
#include <string>
#include <vector>

#include "data/team_data.h"
#include "table/table_view.h"

struct ListColumn {
    const char* title;
    int width;             // pixels
    int recordColumn = 0;  // RecordColumnOf the field shown; 0: the column shows no field
    ColumnRole role = ColumnRole::Shown;
    std::string legend = "";  // what the column means, shown on pointing at its title
};

// The columns of a fielder's record from his name on and of a pitcher's whole record, as every
// player list shows them, built once; the name column's width is 0, left to the list.
const std::vector<ListColumn>& FielderColumns();
const std::vector<ListColumn>& PitcherColumns();
// The same columns led by the mark of the player's team.
std::vector<ListColumn> WithTeamMark(std::vector<ListColumn> columns);
// The title the player lists give a column of a fielder's or a pitcher's record; "" for none.
std::string TitleOfRecordColumn(bool pitcher, int recordColumn);
// The same as a computer team's training item is shown: "-" for none.
std::string TrainedItemTitle(bool pitcher, int recordColumn);

// The width of a column of the league's player names: the longest name a saved line holds, 16
// bytes (eight full-width characters of 20 pixels at the cells' 15 points), whole between the
// cell's margins.
inline constexpr int kNameColumnWidth = 164;

// The frame every list shares: sets kind, index, caption and sizes, clears every cell and lays out
// the columns, their titles at 15 points, no row titles, rows and the title row 20 pixels high. A
// column of width 0 (the name column of the player columns) is nameWidth wide.
void LayOutList(TableView& view, TableKind kind, int index, const std::string& caption,
                int rowCount, const std::vector<ListColumn>& columns, int nameWidth = 0);

// Column n of a player's record, for code that serves both kinds of player.
inline std::string& PlayerColumn(FielderRecord& fielder, int n) {
    return FielderColumn(fielder, n);
}
inline const std::string& PlayerColumn(const FielderRecord& fielder, int n) {
    return FielderColumn(fielder, n);
}
inline std::string& PlayerColumn(PitcherRecord& pitcher, int n) {
    return PitcherColumn(pitcher, n);
}
inline const std::string& PlayerColumn(const PitcherRecord& pitcher, int n) {
    return PitcherColumn(pitcher, n);
}

// What pointing at a player's name shows: his strength total, "野手力 25" or "投手力 25".
std::string StrengthTip(const FielderRecord& fielder);
std::string StrengthTip(const PitcherRecord& pitcher);

// Fills every row r of a player list with the record recordOf(r): each column that shows a record
// column gets its text, the name his strength as its tip, and every cell 15 points.
template <typename RecordOf>
void FillPlayerRows(TableView& view, RecordOf recordOf) {
    for (int row = 1; row <= view.rowCount; ++row) {
        const auto& record = recordOf(row);
        // A row's cells lie side by side in the view's block, columns 1.. after column 0.
        TableCell* cells = &view.Cell(row, 0);
        for (int c = 1; c <= view.columnCount; ++c) {
            TableCell& cell = cells[c];
            if (view.recordColumn[c] != 0) {
                cell.text = PlayerColumn(record, view.recordColumn[c]);
            }
            if (view.role[c] == ColumnRole::Name) {
                cell.tip = StrengthTip(record);
            }
            cell.fontSize = 15;
        }
    }
}

// A column of a list with one row per team, and the text it shows for team t.
struct TeamColumn {
    ListColumn column;
    std::function<std::string(int team)> text;
};

// Lays out an information list of the twelve teams, team t on row rowOf(t), every cell filled.
void LayOutTeamList(TableView& view, const std::string& caption,
                    const std::vector<TeamColumn>& columns, const std::function<int(int)>& rowOf);

// The first column of the view with the role; 0 when it has none.
int ColumnOf(const TableView& view, ColumnRole role);
// The cell of a row's player name.
TableCell& NameCell(TableView& view, int row);
const TableCell& NameCell(const TableView& view, int row);
