#include "table/list_columns.h"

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
        view.ColumnTitle[c] = columns[static_cast<std::size_t>(c) - 1].title;
        view.ColumnWidth[c] = columns[static_cast<std::size_t>(c) - 1].width;
        view.ColumnTitleFontSize[c] = 15;
    }
}

std::vector<ListColumn> FielderRecordColumns(int nameWidth) {
    return {{"名前", nameWidth}, {"席", 22},   {"タ", 22},   {"捕", 22},  {"一", 22},
            {"二", 22},          {"三", 22},   {"遊", 22},   {"外", 22},  {"肩", 22},
            {"走", 22},          {"眼", 22},   {"実", 22},   {"ス", 22},  {"巧", 22},
            {"長", 22},          {"信頼", 45}, {"対左", 45}, {"指数", 45}};
}

std::vector<ListColumn> PitcherRecordColumns(int nameWidth) {
    return {{"名前", nameWidth}, {"投法", 45}, {"タイプ", 55}, {"球速", 45},
            {"切", 22},          {"制", 22},   {"安", 22},     {"質", 22},
            {"術", 22},          {"ス", 22},   {"回復", 45},   {"指数", 45}};
}
