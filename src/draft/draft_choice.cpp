#include "draft/draft_choice.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "data/ratings.h"

namespace {

constexpr std::array<int, 5> kFielderNeedItems = {item::arm, item::run, item::eye, item::skill,
                                                  item::power};
constexpr std::array<int, 5> kPitcherNeedItems = {item::sharpness, item::control, item::stability,
                                                  item::quality, item::technique};
constexpr std::array<int, 10> kAllNeedItems = {
    item::arm,       item::run,     item::eye,       item::skill,   item::power,
    item::sharpness, item::control, item::stability, item::quality, item::technique};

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

int TeamTotal(const League& teams, int team, int itemCode) {
    return IsPitcherCode(itemCode) ? TeamPitcherTotal(teams, team, itemCode)
                                   : TeamFielderTotal(teams, team, itemCode);
}

template <std::size_t N>
int ItemAtPlace(const Game& game, int team, const std::array<int, N>& items, int n) {
    std::array<int, N> totals{};
    for (std::size_t i = 0; i < N; ++i) {
        totals[i] = TeamTotal(game.teams, team, items[i]);
    }
    const int position = PositionAtPlace(totals, n);
    return position < 0 ? 0 : items[static_cast<std::size_t>(position)];
}

// The class's values on one item, rookie i at position i - 1.
std::array<int, kRookieClassSize> RookieValues(const Game& game, int itemCode) {
    std::array<int, kRookieClassSize> values{};
    for (int i = 1; i <= kRookieClassSize; ++i) {
        values[static_cast<std::size_t>(i) - 1] =
            IsPitcherCode(itemCode)
                ? RatingValue(
                      PitcherColumn(game.rookiePitchers[i].player, itemCode - kPitcherCodeBase))
                : RatingValue(FielderColumn(game.rookieFielders[i].player, itemCode));
    }
    return values;
}

// The rookie code of the entry at a position of the class's values on the item.
int RookieCode(int itemCode, std::size_t position) {
    return (IsPitcherCode(itemCode) ? kPitcherCodeBase : 0) + static_cast<int>(position) + 1;
}

// The ranking of the class on one item, the rookie code at each place.
int RankedRookie(const Game& game, int itemCode, int n) {
    const int position = PositionAtPlace(RookieValues(game, itemCode), n);
    return position < 0 ? 0 : RookieCode(itemCode, static_cast<std::size_t>(position));
}

// The best rookie on the item among those `wanted` accepts: the higher letter, the lower index on
// equal letters, as the ranking has them. 0 when it accepts none.
template <typename Wanted>
int BestRookie(const Game& game, int itemCode, Wanted wanted) {
    const std::array<int, kRookieClassSize> values = RookieValues(game, itemCode);
    int best = 0;
    int bestValue = -1;
    for (std::size_t position = 0; position < values.size(); ++position) {
        const int code = RookieCode(itemCode, position);
        if (values[position] > bestValue && wanted(code)) {
            best = code;
            bestValue = values[position];
        }
    }
    return best;
}

bool IsFree(const Game& game, int rookieCode) {
    return IsPitcherCode(rookieCode)
               ? game.rookiePitchers[rookieCode - kPitcherCodeBase].joiningTeam == 0
               : game.rookieFielders[rookieCode].joiningTeam == 0;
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

int WeakestFielderItem(const Game& game, int team, int n) {
    return ItemAtPlace(game, team, kFielderNeedItems, n);
}

int WeakestPitcherItem(const Game& game, int team, int n) {
    return ItemAtPlace(game, team, kPitcherNeedItems, n);
}

int WeakestItem(const Game& game, int team, int n) {
    return ItemAtPlace(game, team, kAllNeedItems, n);
}

int RankedRookieFielder(const Game& game, int itemCode, int n) {
    return RankedRookie(game, itemCode, n);
}

int RankedRookiePitcher(const Game& game, int itemCode, int n) {
    return RankedRookie(game, itemCode, n);
}

int ChooseComputerRookie(const Game& game, int team, int round, DraftPass pass) {
    int need = 0;
    if (round == 1) {
        need = WeakestItem(game, team, static_cast<int>(kAllNeedItems.size()));
    } else if (IsPitcherCode(game.teams[team].draftPick[1])) {
        need = WeakestFielderItem(game, team, static_cast<int>(kFielderNeedItems.size()));
    } else {
        need = WeakestPitcherItem(game, team, static_cast<int>(kPitcherNeedItems.size()));
    }
    if (round == 1 && pass == DraftPass::Nomination) {
        // Nobody is decided yet: the team names the best rookie on its need, whoever else does.
        return BestRookie(game, need, [](int) { return true; });
    }
    return BestRookie(game, need, [&game](int code) { return IsFree(game, code); });
}
