/*
 * Holds the column descriptions of the fielder and pitcher lists and turns such descriptions into
 * a laid-out TableView. LayOutList copies them into the view's per-column fields; after that
 * FillPlayerRows puts in player records, while LayOutTeamList fills in its own texts. Role and
 * record column travel with the view, so later code finds cells through ColumnOf and NameCell
 * rather than by position. Layout has to come before filling, as it clears the cells and sets the
 * sizes that filling relies on.
 */
#include "table/list_columns.h"

#include "data/ratings.h"
#include "data/team_data_lines.h"

namespace {

// The legend of a rated ability and of a position: the letters run from S (best) to E.
std::string Rating(const char* ability) {
    return std::string(ability) + "（S が最高、E が最低）";
}

// Fielding legends carry one more mark than Rating's scale: "-" for a position the fielder cannot
// play.
std::string Position(const char* position) {
    return std::string(position) + "の守備（S〜E、- は守れない）";
}

using F = FielderRecord;
using P = PitcherRecord;

}  // namespace

const std::vector<ListColumn>& FielderColumns() {
    using enum ColumnRole;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is the order on screen; RecordColumnOf ties each entry to its field,
    // so reordering entries does not change what they show.
    static const std::vector<ListColumn> columns = {
        {"名前", 0, RecordColumnOf(&F::name), Name,
         "選手の名前。指すと野手力（肩・走・眼・実・ス・巧・長の合計）"},
        {"席", 22, RecordColumnOf(&F::batSide), Shown, "打席: R 右打ち、L 左打ち、S 両打ち"},
        {"タ", 22, RecordColumnOf(&F::batType), Shown,
         "打者のタイプ: ﾌ ふつう、ﾎ 長距離、ｱ 巧打、ｼ 俊足"},
        {"捕", 22, RecordColumnOf(&F::posC), CampRating, Position("捕手")},
        {"一", 22, RecordColumnOf(&F::pos1B), CampRating, Position("一塁手")},
        {"二", 22, RecordColumnOf(&F::pos2B), CampRating, Position("二塁手")},
        {"三", 22, RecordColumnOf(&F::pos3B), CampRating, Position("三塁手")},
        {"遊", 22, RecordColumnOf(&F::posSS), CampRating, Position("遊撃手")},
        {"外", 22, RecordColumnOf(&F::posOF), CampRating, Position("外野手")},
        {"肩", 22, RecordColumnOf(&F::arm), CampRating, Rating("肩の強さ")},
        {"走", 22, RecordColumnOf(&F::run), CampRating, Rating("走力")},
        {"眼", 22, RecordColumnOf(&F::eye), CampRating, Rating("選球眼")},
        {"実", 22, RecordColumnOf(&F::jitsu), CampRating,
         Rating("能力「実」") + "。E はチームを選んだときに D になります"},
        {"ス", 22, RecordColumnOf(&F::su), CampRating, Rating("能力「ス」")},
        {"巧", 22, RecordColumnOf(&F::skill), CampRating, Rating("打撃の巧さ")},
        {"長", 22, RecordColumnOf(&F::power), CampRating, Rating("長打力")},
        {"信頼", 45, RecordColumnOf(&F::trust), Shown,
         "信頼: +2、+1 は厚く、-1 は薄い、- はふつう"},
        {"対左", 45, RecordColumnOf(&F::vsLeft), Shown, "左投手に対して: ○ 得意、× 苦手、- ふつう"},
        {"指数", 45, RecordColumnOf(&F::index), Shown, "選手の指数（10 きざみ、240 以上）"},
    };
    return columns;
}

const std::vector<ListColumn>& PitcherColumns() {
    using enum ColumnRole;
    // Speed and recovery are Shown, not CampRating, so code that looks for ratings by role passes
    // over them.
    static const std::vector<ListColumn> columns = {
        {"名前", 0, RecordColumnOf(&P::name), Name,
         "選手の名前。指すと投手力（球速の点と切・制・安・質・術・スの合計）"},
        {"投法", 45, RecordColumnOf(&P::delivery), Shown, "投げる腕: 右、左"},
        {"タイプ", 55, RecordColumnOf(&P::pitchType), Shown,
         "投げ方: ｵ オーバースロー、ｽ スリークォーター、ｻ サイドスロー、ｱ アンダースロー"},
        {"球速", 45, RecordColumnOf(&P::speed), Shown,
         "球速（km/h）。投手力では 137 以下を 1 点、148 以上を 7 点と数えます"},
        {"切", 22, RecordColumnOf(&P::sharpness), CampRating, Rating("変化球の切れ")},
        {"制", 22, RecordColumnOf(&P::control), CampRating, Rating("制球力")},
        {"安", 22, RecordColumnOf(&P::stability), CampRating, Rating("安定感")},
        {"質", 22, RecordColumnOf(&P::quality), CampRating, Rating("球質")},
        {"術", 22, RecordColumnOf(&P::technique), CampRating, Rating("投球術")},
        {"ス", 22, RecordColumnOf(&P::stamina), CampRating, Rating("スタミナ")},
        {"回復", 45, RecordColumnOf(&P::recovery), Shown,
         "疲れからの回復: A が最も早く、D が最も遅い"},
        {"指数", 45, RecordColumnOf(&P::index), Shown, "選手の指数（読み込んだ選手は 200）"},
    };
    return columns;
}

// The parameter is a copy, so the shared list that FielderColumns or PitcherColumns returns stays
// without the mark.
std::vector<ListColumn> WithTeamMark(std::vector<ListColumn> columns) {
    // Record column 0 makes FillPlayerRows leave this cell's text alone; the caller fills it
    // separately. The name moves from column 1 to column 2, which is why cells are looked up by
    // role.
    columns.insert(columns.begin(), {"チーム", 70, 0, ColumnRole::TeamMark,
                                     "選手のチームの記号。指すとチームの名前"});
    return columns;
}

// One overload per record type lets the FillPlayerRows template pick the right total from the
// record it is given.
std::string StrengthTip(const FielderRecord& fielder) {
    return "野手力 " + std::to_string(FielderStrength(fielder));
}

std::string StrengthTip(const PitcherRecord& pitcher) {
    return "投手力 " + std::to_string(PitcherStrength(pitcher));
}

std::string TitleOfRecordColumn(bool pitcher, int recordColumn) {
    // Both branches are references to the static lists, so choosing one copies nothing.
    for (const ListColumn& column : pitcher ? PitcherColumns() : FielderColumns()) {
        if (column.recordColumn == recordColumn) {
            return column.title;
        }
    }
    return "";
}

std::string TrainedItemTitle(bool pitcher, int recordColumn) {
    const std::string title = TitleOfRecordColumn(pitcher, recordColumn);
    return title.empty() ? "-" : title;
}

void LayOutList(TableView& view, TableKind kind, int index, const std::string& caption,
                int rowCount, const std::vector<ListColumn>& columns, int nameWidth) {
    view.kind = kind;
    view.index = index;
    view.caption = caption;
    // Resize must precede the loops below, which write into the vectors it sizes. It throws on an
    // empty list, as it takes 1 to 191 rows and 1 to 20 columns; kind, index and caption have
    // already been replaced by then.
    view.Resize(rowCount, static_cast<int>(columns.size()));
    view.rowTitleWidth = 0;
    for (int row = 1; row <= rowCount; ++row) {
        view.rowHeight[row] = 20;
    }
    view.titleRowHeight = 20;
    for (int c = 1; c <= view.columnCount; ++c) {
        // The view counts columns from 1 and the vector from 0: view column 1 reads columns[0].
        const ListColumn& column = columns[static_cast<std::size_t>(c) - 1];
        view.columnTitle[c] = column.title;
        // With the team mark in front and a nameWidth of 164, the first widths come out as 70,
        // 164, 22. A list with a zero-width column has to pass nameWidth, or the column stays 0
        // wide.
        view.columnWidth[c] = column.width != 0 ? column.width : nameWidth;
        view.columnTitleFontSize[c] = 15;
        view.role[c] = column.role;
        view.recordColumn[c] = column.recordColumn;
        view.columnLegend[c] = column.legend;
    }
}

void LayOutTeamList(TableView& view, const std::string& caption,
                    const std::vector<TeamColumn>& columns, const std::function<int(int)>& rowOf) {
    std::vector<ListColumn> layout;
    for (const TeamColumn& column : columns) {
        layout.push_back(column.column);
    }
    // No nameWidth is passed, so each team column has to bring its own width.
    LayOutList(view, TableKind::InfoList, 0, caption, kTeamCount, layout);
    for (int team = 1; team <= kTeamCount; ++team) {
        for (int c = 1; c <= view.columnCount; ++c) {
            // If rowOf(3) is 1, team 3 fills row 1. rowOf has to give each team its own row from 1
            // to kTeamCount: a shared row would be overwritten, and one beyond the table makes
            // Cell throw.
            view.Cell(rowOf(team), c).text = columns[static_cast<std::size_t>(c) - 1].text(team);
        }
    }
}

int ColumnOf(const TableView& view, ColumnRole role) {
    for (int c = 1; c <= view.columnCount; ++c) {
        if (view.role[c] == role) {
            return c;
        }
    }
    return 0;
}

TableCell& NameCell(TableView& view, int row) {
    // The view needs a Name column. Without one ColumnOf gives 0, which Cell accepts, and the
    // result is the unused cell in column 0.
    return view.Cell(row, ColumnOf(view, ColumnRole::Name));
}

const TableCell& NameCell(const TableView& view, int row) {
    return view.Cell(row, ColumnOf(view, ColumnRole::Name));
}
