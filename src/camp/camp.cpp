#include "camp/camp.h"

#include "camp/camp_growth.h"
#include "data/ratings.h"
#include "table/roster_views.h"

namespace {

constexpr char kLineBreak[] = "\r";

void LockCell(TableCell& cell) {
    cell.Locked = true;
    cell.ForeColor = kColorBlue;
}

void LockUnraisableCells(TableView& view, int firstColumn, int lastColumn) {
    for (int row = 1; row <= view.RowCount; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            TableCell& cell = view.Cell(row, column);
            if (TakesNoPoint(cell.Text)) {
                LockCell(cell);
            }
        }
    }
}

}  // namespace

bool TakesNoPoint(const std::string& rating) {
    return rating == "S" || rating == "A" || rating == "-";
}

// The columns CountFielderRatings and CountPitcherRatings look at, counted for "S" and "A" in
// one pass: the computer camp asks this of every player.
bool IsStrongFielder(const League& teams, int team, int slot) {
    const FielderRecord& fielder = teams[team].fielders[slot];
    int strong = 0;
    for (int column = 5; column <= 19; ++column) {
        strong += RatingValue(FielderColumn(fielder, column)) >= 5 ? 1 : 0;
    }
    return strong > 2;
}

bool IsStrongPitcher(const League& teams, int team, int slot) {
    const PitcherRecord& pitcher = teams[team].pitchers[slot];
    int strong = 0;
    for (int column = 5; column <= 10; ++column) {
        strong += RatingValue(PitcherColumn(pitcher, column)) >= 5 ? 1 : 0;
    }
    return strong > 2;
}

void StartCamp(Game& game) {
    game.screen.SetGameState("キャンプ");
    game.gamePhase = kPhaseCamp;
    game.screen.ShowMessage(std::string("キャンプを開始します。") + kLineBreak +
                                "選手にポイントを加算して、能力を強化します。" +
                                "ポイントを加算したい項目をクリックしてください。",
                            kButtonsOk, "キャンプの開始");
    ShowFielderRoster(game, game.userTeam);
    ShowPitcherRoster(game, game.userTeam);
    MarkCampLockedFielders(game, game.userTeam);
    MarkCampLockedPitchers(game, game.userTeam);
    game.screen.SetGameExplanation(
        std::string(
            "選手一覧ウィンドウから、選手の強化したい項目をクリックして、選択してください。") +
        kLineBreak + "キャンプを終了する場合は、終了ボタンを押してください。" + kLineBreak +
        "クリックして選択した項目に、1ポイント、チーム合計で3ポイントまで加算できます。" +
        "青色で表示されている選手、\"S\"、\"A\"、\"-\"の項目には、加算できません。");
    game.screen.SetExecutionEnabled(true);
}

void MarkCampLockedFielders(Game& game, int team) {
    TableView& view = game.fielderRosterViews[team];
    for (int slot = 1; slot <= kFielderCount; ++slot) {
        if (game.teams[team].fielders[slot].isRookie || IsStrongFielder(game.teams, team, slot)) {
            LockRow(view, slot);
        }
    }
    LockUnraisableCells(view, kCampFirstFielderColumn, kCampLastFielderColumn);
    game.screen.RefreshTable(view);
}

void MarkCampLockedPitchers(Game& game, int team) {
    TableView& view = game.pitcherRosterViews[team];
    for (int slot = 1; slot <= kPitcherCount; ++slot) {
        if (game.teams[team].pitchers[slot].isRookie || IsStrongPitcher(game.teams, team, slot)) {
            LockRow(view, slot);
        }
    }
    LockUnraisableCells(view, kCampFirstPitcherColumn, kCampLastPitcherColumn);
    game.screen.RefreshTable(view);
}

void CampCellClick(Game& game, int row, int column, TableKind kind, int index) {
    // Only the user's own rosters are open in camp, and only they are raised.
    if (game.gamePhase != kPhaseCamp || index != game.userTeam) {
        return;
    }
    const bool fielders = kind == TableKind::FielderRoster;
    if (!fielders && kind != TableKind::PitcherRoster) {
        return;
    }
    const int firstColumn = fielders ? kCampFirstFielderColumn : kCampFirstPitcherColumn;
    const int lastColumn = fielders ? kCampLastFielderColumn : kCampLastPitcherColumn;
    TableView& view = fielders ? game.fielderRosterViews[index] : game.pitcherRosterViews[index];
    if (column < firstColumn || column > lastColumn || row < 1 || row > view.RowCount) {
        return;
    }
    TableCell& cell = view.Cell(row, column);
    if (cell.Locked) {
        return;
    }
    const int total =
        game.fielderRosterViews[index].SelectedCount + game.pitcherRosterViews[index].SelectedCount;
    if (total < kCampPointLimit && !cell.Selected) {
        ++view.SelectedCount;
        cell.Selected = true;
        cell.ForeColor = kColorGrey;
    } else if (cell.Selected) {
        --view.SelectedCount;
        cell.Selected = false;
        cell.ForeColor = kColorBlack;
    }
    game.screen.RefreshTable(view);
}

void CampExecutionClick(Game& game) {
    if (game.gamePhase != kPhaseCamp) {
        return;
    }
    if (game.screen.ShowMessage("キャンプを実行してよろしいですか？", kButtonsYesNo,
                                "キャンプの実行") != kResultYes) {
        return;
    }
    game.screen.SetExecutionEnabled(false);
    ExecuteCamp(game);
}
