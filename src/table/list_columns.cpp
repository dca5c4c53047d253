#include "table/list_columns.h"

std::vector<ListColumn> FielderColumns(int nameWidth) {
    using enum ColumnRole;
    return {
        {"名前", nameWidth, 2, Name},
        {"席", 22, 3},
        {"タ", 22, 4},
        {"捕", 22, 5, CampRating},
        {"一", 22, 6, CampRating},
        {"二", 22, 7, CampRating},
        {"三", 22, 8, CampRating},
        {"遊", 22, 9, CampRating},
        {"外", 22, 10, CampRating},
        {"肩", 22, 11, CampRating},
        {"走", 22, 12, CampRating},
        {"眼", 22, 13, CampRating},
        {"実", 22, 14, CampRating},
        {"ス", 22, 15, CampRating},
        {"巧", 22, 16, CampRating},
        {"長", 22, 17, CampRating},
        {"信頼", 45, 18},
        {"対左", 45, 19},
        {"指数", 45, 20},
    };
}

std::vector<ListColumn> PitcherColumns(int nameWidth) {
    using enum ColumnRole;
    return {
        {"名前", nameWidth, 1, Name},
        {"投法", 45, 2},
        {"タイプ", 55, 3},
        {"球速", 45, 4},
        {"切", 22, 5, CampRating},
        {"制", 22, 6, CampRating},
        {"安", 22, 7, CampRating},
        {"質", 22, 8, CampRating},
        {"術", 22, 9, CampRating},
        {"ス", 22, 10, CampRating},
        {"回復", 45, 11},
        {"指数", 45, 12},
    };
}

std::vector<ListColumn> WithTeamMark(std::vector<ListColumn> columns) {
    columns.insert(columns.begin(), {"チーム", 70, 0, ColumnRole::TeamMark});
    return columns;
}

void LayOutList(TableView& view, TableKind kind, int index, const std::string& caption,
                int rowCount, const std::vector<ListColumn>& columns) {
    view.Kind = kind;
    view.Index = index;
    view.Caption = caption;
    view.Redimension(rowCount, static_cast<int>(columns.size()));
    view.RowTitleWidth = 0;
    for (int row = 1; row <= rowCount; ++row) {
        view.RowHeight[row] = 20;
    }
    view.TitleRowHeight = 20;
    for (int c = 1; c <= view.ColumnCount; ++c) {
        const ListColumn& column = columns[static_cast<std::size_t>(c) - 1];
        view.ColumnTitle[c] = column.title;
        view.ColumnWidth[c] = column.width;
        view.ColumnTitleFontSize[c] = 15;
        view.Role[c] = column.role;
        view.RecordColumn[c] = column.recordColumn;
    }
}

void LayOutTeamList(TableView& view, const std::string& caption,
                    const std::vector<TeamColumn>& columns, const std::function<int(int)>& rowOf) {
    std::vector<ListColumn> layout;
    for (const TeamColumn& column : columns) {
        layout.push_back(column.column);
    }
    LayOutList(view, TableKind::InfoList, 0, caption, kTeamCount, layout);
    for (int team = 1; team <= kTeamCount; ++team) {
        for (int c = 1; c <= view.ColumnCount; ++c) {
            view.Cell(rowOf(team), c).Text = columns[static_cast<std::size_t>(c) - 1].text(team);
        }
    }
}

int ColumnOf(const TableView& view, ColumnRole role) {
    for (int c = 1; c <= view.ColumnCount; ++c) {
        if (view.Role[c] == role) {
            return c;
        }
    }
    return 0;
}

TableCell& NameCell(TableView& view, int row) {
    return view.Cell(row, ColumnOf(view, ColumnRole::Name));
}

const TableCell& NameCell(const TableView& view, int row) {
    return view.Cell(row, ColumnOf(view, ColumnRole::Name));
}
