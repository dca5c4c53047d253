/*
 * Builds the window of one team's fielders or pitchers: Layout sets the frame from a fixed column
 * table, the loops copy the text out of the records, and ShowTable gets the finished view. The
 * view lives in Game under the team's number, so a second call rebuilds the same view from the
 * records as they are now; TableClick finds it again by kind and team.
 */
#include "table/roster_views.h"

#include <array>

namespace {

struct Column {
    const char* title;
    int width;
};

// Column c shows fielder record column c + 1 (the slot mark is not shown).
constexpr std::array<Column, 19> kFielderColumns = {{
    {"名前", 150}, {"席", 22}, {"タ", 22},   {"捕", 22},   {"一", 22},   {"二", 22}, {"三", 22},
    {"遊", 22},    {"外", 22}, {"肩", 22},   {"走", 22},   {"眼", 22},   {"実", 22}, {"ス", 22},
    {"巧", 22},    {"長", 22}, {"信頼", 45}, {"対左", 45}, {"指数", 45},
}};

// Column c shows pitcher record column c.
constexpr std::array<Column, 12> kPitcherColumns = {{
    {"名前", 150},
    {"投法", 45},
    {"タイプ", 55},
    {"球速", 45},
    {"切", 22},
    {"制", 22},
    {"安", 22},
    {"質", 22},
    {"術", 22},
    {"ス", 22},
    {"回復", 45},
    {"指数", 45},
}};

template <std::size_t N>
void Layout(TableView& view, TableKind kind, int team, int rows,
            const std::array<Column, N>& columns, const std::string& caption) {
    view.Kind = kind;
    view.Index = team;
    view.Caption = caption;
    // Makes the cells anew, so locks and colours set since an earlier showing are gone.
    view.Redimension(rows, static_cast<int>(N));
    view.RowTitleWidth = 0;
    for (int row = 1; row <= rows; ++row) {
        view.RowHeight[row] = 20;
    }
    view.TitleRowHeight = 20;
    for (int c = 1; c <= static_cast<int>(N); ++c) {
        view.ColumnTitle[c] = columns[static_cast<std::size_t>(c) - 1].title;
        view.ColumnWidth[c] = columns[static_cast<std::size_t>(c) - 1].width;
        view.ColumnTitleFontSize[c] = 15;
    }
}

}  // namespace

void ShowFielderRoster(Game& game, int team) {
    TableView& view = game.fielderRosterViews[team];
    Layout(view, TableKind::FielderRoster, team, kFielderCount, kFielderColumns,
           game.teams[team].name + "の野手一覧");
    for (int row = 1; row <= kFielderCount; ++row) {
        // Starts at 2 to pass over the slot mark; the name, record column 2, lands in view column
        // 1. With 19 view columns, kFielderColumnCount can be 20 at most, or Cell throws.
        for (int column = 2; column <= kFielderColumnCount; ++column) {
            TableCell& cell = view.Cell(row, column - 1);
            cell.Text = FielderColumn(game.teams[team].fielders[row], column);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}

void ShowPitcherRoster(Game& game, int team) {
    TableView& view = game.pitcherRosterViews[team];
    Layout(view, TableKind::PitcherRoster, team, kPitcherCount, kPitcherColumns,
           game.teams[team].name + "の投手一覧");
    for (int row = 1; row <= kPitcherCount; ++row) {
        // No shift here: record and view columns share their numbers, 12 at most.
        for (int column = 1; column <= kPitcherColumnCount; ++column) {
            TableCell& cell = view.Cell(row, column);
            cell.Text = PitcherColumn(game.teams[team].pitchers[row], column);
            cell.FontSize = 15;
        }
    }
    game.screen.ShowTable(view);
}
