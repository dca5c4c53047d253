/*
 * Runs the user's side of the camp, from opening the two rosters to confirming the chosen points.
 * StartCamp shows the rosters and locks the cells that can take no point, CampCellClick then turns
 * single rating cells on and off, and CampExecutionClick asks for confirmation and hands over to
 * ExecuteCamp. Until then no player record changes: a choice lives only in the roster views, as
 * the cell's selected flag and the view's selectedCount. The raises later read those flags, so
 * flag and count must change together.
 */
#include "camp/camp.h"

#include <array>

#include "camp/camp_growth.h"
#include "data/ratings.h"
#include "game/list_views.h"
#include "game/roster_views.h"
#include "table/list_columns.h"

namespace {

constexpr char kLineBreak[] = "\r";
// Why a click at the limit changes nothing: the camp itself shows no message then.
constexpr char kLimitHint[] = "（選んだ項目はクリックで外せます）";

std::string PointsLeft(int points) {
    return "残り " + std::to_string(points) + " ポイント";
}

// The rated fields: a fielder's columns 5..19 (posC .. vsLeft), a pitcher's 5..10 (sharpness ..
// stamina). Read as fields, not looked up by column: the computer camp asks about every player.
constexpr std::array kFielderRatedFields = {
    &FielderRecord::posC,  &FielderRecord::pos1B, &FielderRecord::pos2B, &FielderRecord::pos3B,
    &FielderRecord::posSS, &FielderRecord::posOF, &FielderRecord::arm,   &FielderRecord::run,
    &FielderRecord::eye,   &FielderRecord::jitsu, &FielderRecord::su,    &FielderRecord::skill,
    &FielderRecord::power, &FielderRecord::trust, &FielderRecord::vsLeft};
constexpr std::array kPitcherRatedFields = {&PitcherRecord::sharpness, &PitcherRecord::control,
                                            &PitcherRecord::stability, &PitcherRecord::quality,
                                            &PitcherRecord::technique, &PitcherRecord::stamina};

// "S" and "A" among the fields, counted in one pass that stops at the third.
template <typename Record, std::size_t count>
bool HasThreeStrongRatings(const Record& player,
                           const std::array<std::string Record::*, count>& fields) {
    // Both conditions share one test, so the count grows only on a strong rating. With "A", "B",
    // "S", "A" it goes 1, 1, 2, 3 and the answer comes at the fourth field.
    int strong = 0;
    for (const auto field : fields) {
        if (RatingValue(player.*field) >= 5 && ++strong == 3) {
            return true;
        }
    }
    return false;
}

// Rookies and strong players are locked throughout; in the other rows each rating cell that
// cannot rise on its own.
template <typename Players>
void MarkCampLocked(Game& game, TableView& view, const Players& players) {
    // The row number doubles as the player's slot, so the view's rows must stand in the order of
    // the team's records.
    for (int slot = 1; slot <= view.rowCount; ++slot) {
        if (players[slot].isRookie || IsStrongPlayer(players[slot])) {
            LockRow(view, slot);
        }
    }
    for (int row = 1; row <= view.rowCount; ++row) {
        for (int column = 1; column <= view.columnCount; ++column) {
            if (view.role[column] != ColumnRole::CampRating) {
                continue;
            }
            // The test uses the text shown in the cell, not the record. The locked flag set here
            // is what makes CampCellClick ignore the cell; the blue only shows it to the user.
            TableCell& cell = view.Cell(row, column);
            if (TakesNoPoint(cell.text)) {
                cell.locked = true;
                cell.textColor = kColorBlue;
            }
        }
    }
    game.screen.RefreshTable(view);
}

}  // namespace

bool TakesNoPoint(const std::string& rating) {
    // The length is compared first, so an empty text is never indexed. Empty and longer texts
    // count as able to rise.
    return rating.size() == 1 && (rating[0] == 'S' || rating[0] == 'A' || rating[0] == '-');
}

bool IsStrongPlayer(const FielderRecord& fielder) {
    return HasThreeStrongRatings(fielder, kFielderRatedFields);
}

bool IsStrongPlayer(const PitcherRecord& pitcher) {
    return HasThreeStrongRatings(pitcher, kPitcherRatedFields);
}

void StartCamp(Game& game) {
    game.screen.SetGameState("キャンプ");
    game.gamePhase = GamePhase::Camp;
    game.screen.ShowMessage(std::string("キャンプを開始します。") + kLineBreak +
                                "選手にポイントを加算して、能力を強化します。" +
                                "ポイントを加算したい項目をクリックしてください。",
                            MessageButtons::Ok, "キャンプの開始");
    ShowFielderRoster(game, game.userTeam);
    ShowPitcherRoster(game, game.userTeam);
    // Marking reads the rows, column roles and texts of the roster views, so it has to follow the
    // two calls that show them.
    MarkCampLockedFielders(game, game.userTeam);
    MarkCampLockedPitchers(game, game.userTeam);
    game.screen.SetGameExplanation(
        std::string(
            "選手一覧ウィンドウから、選手の強化したい項目をクリックして、選択してください。") +
        kLineBreak + "キャンプを終了する場合は、実行ボタンを押してください。" + kLineBreak +
        "クリックして選択した項目に、1ポイント、チーム合計で3ポイントまで加算できます。" +
        "青色で表示されている選手、\"S\"、\"A\"、\"-\"の項目には、加算できません。");
    game.screen.SetExecutionEnabled(true);
    game.screen.SetPointsLeft(PointsLeft(kCampPointLimit));
}

void MarkCampLockedFielders(Game& game, int team) {
    MarkCampLocked(game, game.fielderRosterViews[team], game.teams[team].fielders);
}

void MarkCampLockedPitchers(Game& game, int team) {
    MarkCampLocked(game, game.pitcherRosterViews[team], game.teams[team].pitchers);
}

// Toggles one rating cell. Clicks outside the camp, on another team's list, off the grid or on a
// locked cell return early and leave the view and the points display as they were.
void CampCellClick(Game& game, int row, int column, TableKind kind, int index) {
    // Only the user's own rosters are open in camp, and only they are raised.
    if (game.gamePhase != GamePhase::Camp || index != game.userTeam) {
        return;
    }
    if (kind != TableKind::FielderRoster && kind != TableKind::PitcherRoster) {
        return;
    }
    // The kind was checked above, so the view is one of the two rosters whose counts are added up
    // below.
    TableView& view = *ViewOfList(game, kind, index);
    // The range is tested before the role, since row and column are used as indexes right after.
    if (row < 1 || row > view.rowCount || column < 1 || column > view.columnCount ||
        view.role[column] != ColumnRole::CampRating) {
        return;
    }
    TableCell& cell = view.Cell(row, column);
    if (cell.locked) {
        return;
    }
    // The limit holds for the whole team, so the choices in both rosters count together, whichever
    // one was clicked.
    const int total =
        game.fielderRosterViews[index].selectedCount + game.pitcherRosterViews[index].selectedCount;
    if (total < kCampPointLimit && !cell.selected) {
        ++view.selectedCount;
        cell.selected = true;
        cell.textColor = kColorGrey;
        // The total was taken before this choice, hence the extra 1: with one cell chosen already,
        // 3 - 1 - 1 leaves 1 point.
        game.screen.SetPointsLeft(PointsLeft(kCampPointLimit - total - 1));
    } else if (cell.selected) {
        // Giving a choice back works at the limit too: with three chosen, 3 - 3 + 1 leaves 1
        // point.
        --view.selectedCount;
        cell.selected = false;
        cell.textColor = kColorBlack;
        game.screen.SetPointsLeft(PointsLeft(kCampPointLimit - total + 1));
    } else {
        game.screen.SetPointsLeft(PointsLeft(0) + kLimitHint);
    }
    game.screen.RefreshTable(view);
}

// Answering anything but yes returns with the choices intact, so the user can go on changing them.
void CampExecutionClick(Game& game) {
    if (game.gamePhase != GamePhase::Camp) {
        return;
    }
    if (game.screen.ShowMessage("キャンプを実行してよろしいですか？", MessageButtons::YesNo,
                                "キャンプの実行") != MessageResult::Yes) {
        return;
    }
    // The button goes off before the raises start, because ExecuteCamp shows further messages
    // before it closes the rosters and finishes the step.
    game.screen.SetExecutionEnabled(false);
    ExecuteCamp(game);
}
