#include "table/list_columns.h"

#include "data/ratings.h"

namespace {

// The legend of a rated ability and of a position: the letters run from S (best) to E.
std::string Rating(const char* ability) {
    return std::string(ability) + "（S が最高、E が最低）";
}

std::string Position(const char* position) {
    return std::string(position) + "の守備（S〜E、- は守れない）";
}

}  // namespace

const std::vector<ListColumn>& FielderColumns() {
    using enum ColumnRole;
    static const std::vector<ListColumn> columns = {
        {"名前", 0, 2, Name, "選手の名前。指すと野手力（肩・走・眼・実・ス・巧・長の合計）"},
        {"席", 22, 3, Shown, "打席: R 右打ち、L 左打ち、S 両打ち"},
        {"タ", 22, 4, Shown, "打者のタイプ: ﾌ ふつう、ﾎ 長距離、ｱ 巧打、ｼ 俊足"},
        {"捕", 22, 5, CampRating, Position("捕手")},
        {"一", 22, 6, CampRating, Position("一塁手")},
        {"二", 22, 7, CampRating, Position("二塁手")},
        {"三", 22, 8, CampRating, Position("三塁手")},
        {"遊", 22, 9, CampRating, Position("遊撃手")},
        {"外", 22, 10, CampRating, Position("外野手")},
        {"肩", 22, 11, CampRating, Rating("肩の強さ")},
        {"走", 22, 12, CampRating, Rating("走力")},
        {"眼", 22, 13, CampRating, Rating("選球眼")},
        {"実", 22, 14, CampRating,
         Rating("能力「実」") + "。E はチームを選んだときに D になります"},
        {"ス", 22, 15, CampRating, Rating("能力「ス」")},
        {"巧", 22, 16, CampRating, Rating("打撃の巧さ")},
        {"長", 22, 17, CampRating, Rating("長打力")},
        {"信頼", 45, 18, Shown, "信頼: +2、+1 は厚く、-1 は薄い、- はふつう"},
        {"対左", 45, 19, Shown, "左投手に対して: ○ 得意、× 苦手、- ふつう"},
        {"指数", 45, 20, Shown, "選手の指数（10 きざみ、240 以上）"},
    };
    return columns;
}

const std::vector<ListColumn>& PitcherColumns() {
    using enum ColumnRole;
    static const std::vector<ListColumn> columns = {
        {"名前", 0, 1, Name, "選手の名前。指すと投手力（球速の点と切・制・安・質・術・スの合計）"},
        {"投法", 45, 2, Shown, "投げる腕: 右、左"},
        {"タイプ", 55, 3, Shown,
         "投げ方: ｵ オーバースロー、ｽ スリークォーター、ｻ サイドスロー、ｱ アンダースロー"},
        {"球速", 45, 4, Shown,
         "球速（km/h）。投手力では 137 以下を 1 点、148 以上を 7 点と数えます"},
        {"切", 22, 5, CampRating, Rating("変化球の切れ")},
        {"制", 22, 6, CampRating, Rating("制球力")},
        {"安", 22, 7, CampRating, Rating("安定感")},
        {"質", 22, 8, CampRating, Rating("球質")},
        {"術", 22, 9, CampRating, Rating("投球術")},
        {"ス", 22, 10, CampRating, Rating("スタミナ")},
        {"回復", 45, 11, Shown, "疲れからの回復: A が最も早く、D が最も遅い"},
        {"指数", 45, 12, Shown, "選手の指数（読み込んだ選手は 200）"},
    };
    return columns;
}

std::vector<ListColumn> WithTeamMark(std::vector<ListColumn> columns) {
    columns.insert(columns.begin(), {"チーム", 70, 0, ColumnRole::TeamMark,
                                     "選手のチームの記号。指すとチームの名前"});
    return columns;
}

std::string StrengthTip(const FielderRecord& fielder) {
    return "野手力 " + std::to_string(FielderStrength(fielder));
}

std::string StrengthTip(const PitcherRecord& pitcher) {
    return "投手力 " + std::to_string(PitcherStrength(pitcher));
}

std::string TitleOfRecordColumn(bool pitcher, int recordColumn) {
    for (const ListColumn& column : pitcher ? PitcherColumns() : FielderColumns()) {
        if (column.recordColumn == recordColumn) {
            return column.title;
        }
    }
    return "";
}

void LayOutList(TableView& view, TableKind kind, int index, const std::string& caption,
                int rowCount, const std::vector<ListColumn>& columns, int nameWidth) {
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
        view.ColumnWidth[c] = column.width != 0 ? column.width : nameWidth;
        view.ColumnTitleFontSize[c] = 15;
        view.Role[c] = column.role;
        view.RecordColumn[c] = column.recordColumn;
        view.ColumnLegend[c] = column.legend;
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
