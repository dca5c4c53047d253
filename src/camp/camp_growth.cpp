#include "camp/camp_growth.h"

#include <type_traits>
#include <vector>

#include "camp/camp.h"
#include "data/ratings.h"
#include "data/team_data_lines.h"
#include "table/list_columns.h"

namespace {

constexpr int kComputerFielderPoints = 3;
constexpr int kComputerPitcherPoints = 2;

// One step up: the letter of the next value, so "E" .. "B" rise by one and a text that is no
// rating letter (value 0) becomes "E". "A", "S" and "-" stay, so no rating ever reaches "S" here.
bool RaiseOneStep(std::string& rating) {
    if (TakesNoPoint(rating)) {
        return false;
    }
    rating = RatingLetter(RatingValue(rating) + 1);
    return true;
}

// Raises the record column of the player one step and logs the raise.
template <typename Record>
void RaiseRating(Game& game, int team, Record& player, int column, RaiseCause cause) {
    std::string& rating = PlayerColumn(player, column);
    const std::string before = rating;
    if (RaiseOneStep(rating)) {
        game.offSeasonLog.raises.push_back({team, std::is_same_v<Record, PitcherRecord>,
                                            player.name, column, before, rating, cause});
    }
}

// Whether RaiseOneStep would raise the rating.
bool CanRise(const std::string& rating) {
    return !TakesNoPoint(rating);
}

// The lowest team total among the record columns first..last; a later one wins a tie.
template <typename Total>
int WeakestItem(int first, int last, Total total) {
    int choice = first;
    int lowest = total(first);
    for (int item = first + 1; item <= last; ++item) {
        const int itemTotal = total(item);
        if (lowest >= itemTotal) {
            choice = item;
            lowest = itemTotal;
        }
    }
    return choice;
}

// Gives the team's points to different players, each drawn among those who qualify: not strong
// already and with a rating that can rise. Stops early when nobody is left. Raising one player
// never changes whether another qualifies, so the candidates are listed once and each drawn
// player leaves the list.
template <typename Players>
void GivePoints(Game& game, int team, Players& players, int column, int points) {
    std::vector<int> candidates;
    candidates.reserve(Players::size());
    for (int slot = 1; slot <= Players::size(); ++slot) {
        if (CanRise(PlayerColumn(players[slot], column)) && !IsStrongPlayer(players[slot])) {
            candidates.push_back(slot);
        }
    }
    for (int point = 1; point <= points && !candidates.empty(); ++point) {
        const auto drawn =
            candidates.begin() + (DrawFrom(game.random, static_cast<int>(candidates.size())) - 1);
        RaiseRating(game, team, players[*drawn], column, RaiseCause::ComputerCamp);
        candidates.erase(drawn);
    }
}

// Every cell the user chose in a rating column raises that record column of the row's player;
// the cell shows the new letter and stays chosen.
template <typename Players>
void RaiseSelected(Game& game, TableView& view, Players& players) {
    for (int row = 1; row <= view.rowCount; ++row) {
        for (int column = 1; column <= view.columnCount; ++column) {
            if (view.role[column] != ColumnRole::CampRating) {
                continue;
            }
            TableCell& cell = view.Cell(row, column);
            if (cell.selected) {
                const int recordColumn = view.recordColumn[column];
                RaiseRating(game, game.userTeam, players[row], recordColumn, RaiseCause::UsersCamp);
                cell.text = PlayerColumn(players[row], recordColumn);
            }
        }
    }
}

// Each computer team trains the record column columnOf(t) of `points` different players, and the
// log keeps the column in `trained`.
template <typename PlayersOf, typename ColumnOf>
void TrainComputerTeams(Game& game, int points, PlayersOf playersOf, ColumnOf columnOf,
                        OneBased<int, kTeamCount>& trained) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t != game.userTeam) {
            trained[t] = columnOf(t);
            GivePoints(game, t, playersOf(game.teams[t]), trained[t], points);
        }
    }
}

}  // namespace

int FielderTrainingItem(const League& teams, int team) {
    return WeakestItem(RecordColumnOf(&FielderRecord::eye), RecordColumnOf(&FielderRecord::power),
                       [&](int column) { return TeamFielderTotal(teams, team, column); });
}

int PitcherTrainingItem(const League& teams, int team) {
    return WeakestItem(RecordColumnOf(&PitcherRecord::sharpness),
                       RecordColumnOf(&PitcherRecord::stamina),
                       [&](int column) { return TeamPitcherTotal(teams, team, column); });
}

void ExecuteCamp(Game& game) {
    RaiseSelectedFielders(game);
    RaiseSelectedPitchers(game);
    TrainComputerFielders(game);
    TrainComputerPitchers(game);
    game.screen.RefreshTable(game.fielderRosterViews[game.userTeam]);
    game.screen.RefreshTable(game.pitcherRosterViews[game.userTeam]);
    game.screen.ShowMessage("キャンプを実行し、能力加算を行いました。", MessageButtons::Ok,
                            "キャンプの実行");
    EndCamp(game);
}

void RaiseSelectedFielders(Game& game) {
    RaiseSelected(game, game.fielderRosterViews[game.userTeam], game.teams[game.userTeam].fielders);
}

void RaiseSelectedPitchers(Game& game) {
    RaiseSelected(game, game.pitcherRosterViews[game.userTeam], game.teams[game.userTeam].pitchers);
}

void TrainComputerFielders(Game& game) {
    TrainComputerTeams(
        game, kComputerFielderPoints, [](TeamRecord & team) -> auto& { return team.fielders; },
        [&game](int t) { return FielderTrainingItem(game.teams, t); },
        game.offSeasonLog.fielderTrainingColumn);
}

void TrainComputerPitchers(Game& game) {
    TrainComputerTeams(
        game, kComputerPitcherPoints, [](TeamRecord & team) -> auto& { return team.pitchers; },
        [&game](int t) { return PitcherTrainingItem(game.teams, t); },
        game.offSeasonLog.pitcherTrainingColumn);
}

void EndCamp(Game& game) {
    game.screen.SetGameExplanation("");
    game.screen.SetPointsLeft("");
    game.screen.ShowMessage("キャンプを終了します。", MessageButtons::Ok, "キャンプの終了");
    game.screen.CloseTable(game.fielderRosterViews[game.userTeam]);
    game.screen.CloseTable(game.pitcherRosterViews[game.userTeam]);
    game.screen.SetGameState("");
    MarkStepDone(game);
}
