#include "camp/camp_growth.h"

#include <vector>

#include "camp/camp.h"
#include "data/ratings.h"
#include "flow/save_team_state.h"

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

bool CanRise(const std::string& rating) {
    std::string copy = rating;
    return RaiseOneStep(copy);
}

// The lowest team total among the items first..last; a later item wins a tie.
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
template <typename Rating, typename Strong>
void GivePoints(Game& game, int slotCount, int points, Rating rating, Strong strong) {
    std::vector<int> candidates;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!strong(slot) && CanRise(rating(slot))) {
            candidates.push_back(slot);
        }
    }
    for (int point = 1; point <= points && !candidates.empty(); ++point) {
        const auto drawn =
            candidates.begin() + (DrawFrom(game.random, static_cast<int>(candidates.size())) - 1);
        RaiseOneStep(rating(*drawn));
        candidates.erase(drawn);
    }
}

}  // namespace

int FielderTrainingItem(const League& teams, int team) {
    return WeakestItem(item::eye, item::power,
                       [&](int code) { return TeamFielderTotal(teams, team, code); });
}

int PitcherTrainingItem(const League& teams, int team) {
    return WeakestItem(item::sharpness, item::stamina,
                       [&](int code) { return TeamPitcherTotal(teams, team, code); });
}

void ExecuteCamp(Game& game) {
    RaiseSelectedFielders(game);
    RaiseSelectedPitchers(game);
    TrainComputerFielders(game);
    TrainComputerPitchers(game);
    game.screen.RefreshTable(game.fielderRosterViews[game.userTeam]);
    game.screen.RefreshTable(game.pitcherRosterViews[game.userTeam]);
    game.screen.ShowMessage("キャンプを実行し、能力加算を行いました。", kButtonsOk,
                            "キャンプの実行");
    EndCamp(game);
}

void RaiseSelectedFielders(Game& game) {
    TableView& view = game.fielderRosterViews[game.userTeam];
    TeamRecord& team = game.teams[game.userTeam];
    for (int row = 1; row <= view.RowCount; ++row) {
        for (int column = kCampFirstFielderColumn; column <= kCampLastFielderColumn; ++column) {
            TableCell& cell = view.Cell(row, column);
            if (cell.Selected) {
                std::string& rating = FielderColumn(team.fielders[row], column + 1);
                RaiseOneStep(rating);
                cell.Text = rating;
            }
        }
    }
}

void RaiseSelectedPitchers(Game& game) {
    TableView& view = game.pitcherRosterViews[game.userTeam];
    TeamRecord& team = game.teams[game.userTeam];
    for (int row = 1; row <= view.RowCount; ++row) {
        for (int column = kCampFirstPitcherColumn; column <= kCampLastPitcherColumn; ++column) {
            TableCell& cell = view.Cell(row, column);
            if (cell.Selected) {
                std::string& rating = PitcherColumn(team.pitchers[row], column);
                RaiseOneStep(rating);
                cell.Text = rating;
            }
        }
    }
}

void TrainComputerFielders(Game& game) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t == game.userTeam) {
            continue;
        }
        const int column = FielderTrainingItem(game.teams, t);
        GivePoints(
            game, kFielderCount, kComputerFielderPoints,
            [&](int slot) -> std::string& {
                return FielderColumn(game.teams[t].fielders[slot], column);
            },
            [&](int slot) { return IsStrongFielder(game.teams, t, slot); });
    }
}

void TrainComputerPitchers(Game& game) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (t == game.userTeam) {
            continue;
        }
        const int column = PitcherTrainingItem(game.teams, t) - kPitcherCodeBase;
        GivePoints(
            game, kPitcherCount, kComputerPitcherPoints,
            [&](int slot) -> std::string& {
                return PitcherColumn(game.teams[t].pitchers[slot], column);
            },
            [&](int slot) { return IsStrongPitcher(game.teams, t, slot); });
    }
}

void EndCamp(Game& game) {
    game.screen.SetGameExplanation("");
    game.screen.ShowMessage("キャンプを終了します。", kButtonsOk, "キャンプの終了");
    game.screen.CloseTable(game.fielderRosterViews[game.userTeam]);
    game.screen.CloseTable(game.pitcherRosterViews[game.userTeam]);
    game.screen.SetGameState("");
    SaveTeamState(game);
}
