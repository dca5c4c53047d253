#include "draft/draft_choice.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "data/ratings.h"

namespace {

using F = FielderRecord;
using P = PitcherRecord;

constexpr std::array<Ability, 5> kFielderNeedItems = {AbilityOf(&F::arm), AbilityOf(&F::run),
                                                      AbilityOf(&F::eye), AbilityOf(&F::skill),
                                                      AbilityOf(&F::power)};
constexpr std::array<Ability, 5> kPitcherNeedItems = {
    AbilityOf(&P::sharpness), AbilityOf(&P::control), AbilityOf(&P::stability),
    AbilityOf(&P::quality), AbilityOf(&P::technique)};
constexpr std::array<Ability, 10> kAllNeedItems = {
    kFielderNeedItems[0], kFielderNeedItems[1], kFielderNeedItems[2], kFielderNeedItems[3],
    kFielderNeedItems[4], kPitcherNeedItems[0], kPitcherNeedItems[1], kPitcherNeedItems[2],
    kPitcherNeedItems[3], kPitcherNeedItems[4]};

// The positions in `values` ranked by value, highest first, the earlier entry first on equal
// values. Entries valued 0 thus take the last places in listed order, so every place is filled.
// The order names no two positions equal, so a plain sort, which needs no buffer, gives it.
template <std::size_t N>
std::array<std::size_t, N> RankedPositions(const std::array<int, N>& values) {
    std::array<std::size_t, N> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&values](std::size_t a, std::size_t b) {
        return values[a] != values[b] ? values[a] > values[b] : a < b;
    });
    return order;
}

// The position in `values` of the entry at place n (from 1) of that ranking; -1 for an n outside
// 1..N.
template <std::size_t N>
int PositionAtPlace(const std::array<int, N>& values, int n) {
    if (n < 1 || n > static_cast<int>(N)) {
        return -1;
    }
    return static_cast<int>(RankedPositions(values)[static_cast<std::size_t>(n) - 1]);
}

int TeamTotal(const League& teams, int team, Ability ability) {
    return ability.kind == PlayerKind::Pitcher ? TeamPitcherTotal(teams, team, ability.column)
                                               : TeamFielderTotal(teams, team, ability.column);
}

template <std::size_t N>
Ability ItemAtPlace(const Game& game, int team, const std::array<Ability, N>& items, int n) {
    std::array<int, N> totals{};
    for (std::size_t i = 0; i < N; ++i) {
        totals[i] = TeamTotal(game.teams, team, items[i]);
    }
    const int position = PositionAtPlace(totals, n);
    return position < 0 ? Ability{} : items[static_cast<std::size_t>(position)];
}

// The class's values on one ability, rookie i at position i - 1.
std::array<int, kRookieClassSize> RookieValues(const Game& game, Ability ability) {
    std::array<int, kRookieClassSize> values{};
    for (int i = 1; i <= kRookieClassSize; ++i) {
        values[static_cast<std::size_t>(i) - 1] =
            ability.kind == PlayerKind::Pitcher
                ? RatingValue(PitcherColumn(game.draft.rookiePitchers[i].player, ability.column))
                : RatingValue(FielderColumn(game.draft.rookieFielders[i].player, ability.column));
    }
    return values;
}

// The rookie at a position of the class's values on the ability.
PlayerRef RookieAt(Ability ability, std::size_t position) {
    return {ability.kind, static_cast<int>(position) + 1};
}

// The best rookie on the ability among those `wanted` accepts: the higher letter, the lower index
// on equal letters, as the ranking has them. Nobody when it accepts none.
template <typename Wanted>
PlayerRef BestRookie(const Game& game, Ability ability, Wanted wanted) {
    const std::array<int, kRookieClassSize> values = RookieValues(game, ability);
    PlayerRef best;
    int bestValue = -1;
    for (std::size_t position = 0; position < values.size(); ++position) {
        const PlayerRef rookie = RookieAt(ability, position);
        if (values[position] > bestValue && wanted(rookie)) {
            best = rookie;
            bestValue = values[position];
        }
    }
    return best;
}

bool IsFree(const Game& game, PlayerRef rookie) {
    return rookie.IsPitcher() ? game.draft.rookiePitchers[rookie.slot].joiningTeam == 0
                              : game.draft.rookieFielders[rookie.slot].joiningTeam == 0;
}

}  // namespace

int DraftTurnOfTeam(int team) {
    if (team >= 1 && team <= 6) {
        return 14 - 2 * team;
    }
    if (team >= 7 && team <= kTeamCount) {
        return 25 - 2 * team;
    }
    return 0;
}

int TeamOfDraftTurn(int turn) {
    if (turn < 1 || turn > kTeamCount) {
        return 0;
    }
    return turn % 2 == 0 ? (14 - turn) / 2 : (25 - turn) / 2;
}

Ability WeakestFielderItem(const Game& game, int team, int n) {
    return ItemAtPlace(game, team, kFielderNeedItems, n);
}

Ability WeakestPitcherItem(const Game& game, int team, int n) {
    return ItemAtPlace(game, team, kPitcherNeedItems, n);
}

Ability WeakestItem(const Game& game, int team, int n) {
    return ItemAtPlace(game, team, kAllNeedItems, n);
}

PlayerRef RankedRookie(const Game& game, Ability ability, int n) {
    const int position = PositionAtPlace(RookieValues(game, ability), n);
    return position < 0 ? PlayerRef{} : RookieAt(ability, static_cast<std::size_t>(position));
}

PlayerRef ChooseComputerRookie(const Game& game, int team, int round, DraftPass pass) {
    Ability need;
    if (round == 1) {
        need = WeakestItem(game, team, static_cast<int>(kAllNeedItems.size()));
    } else if (game.teams[team].draftPick[1].IsPitcher()) {
        need = WeakestFielderItem(game, team, static_cast<int>(kFielderNeedItems.size()));
    } else {
        need = WeakestPitcherItem(game, team, static_cast<int>(kPitcherNeedItems.size()));
    }
    if (round == 1 && pass == DraftPass::Nomination) {
        // Nobody is decided yet: the team names the best rookie on its need, whoever else does.
        return BestRookie(game, need, [](PlayerRef) { return true; });
    }
    return BestRookie(game, need, [&game](PlayerRef rookie) { return IsFree(game, rookie); });
}
