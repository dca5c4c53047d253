#include "data/ratings.h"

#include <charconv>

namespace {

// The leading decimal number of the text after half-width spaces are trimmed, as a 16-bit value;
// 0 when the text is not a number.
int SpeedValue(const std::string& speed) {
    const auto first = speed.find_first_not_of(' ');
    if (first == std::string::npos) {
        return 0;
    }
    const auto last = speed.find_last_not_of(' ');
    const char* begin = speed.data() + first;
    const char* end = speed.data() + last + 1;
    int value = 0;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // The whole trimmed text must be the number: "145" gives 145, but "145km" leaves characters
    // unread and gives 0. A leading plus sign and a value outside 16 bits also end in 0.
    if (error != std::errc() || rest != end || value < -32768 || value > 32767) {
        return 0;
    }
    return value;
}

// What the sums need to know of a kind of player: the columns of its line, which of them are the
// abilities, which ones CountRatings looks at, and the roster.
template <typename Player>
struct KindOf;

template <>
struct KindOf<FielderRecord> {
    static constexpr const LineFormat<FielderRecord>& line = kFielderLine;
    static constexpr ColumnRange kAbilities = kFielderAbilities;
    // The positions, the abilities, trust and vsLeft.
    static constexpr ColumnRange kCounted = {kFielderPositions.first,
                                             RecordColumnOf(&FielderRecord::vsLeft)};
    static constexpr auto kRoster = &TeamRecord::fielders;
};

template <>
struct KindOf<PitcherRecord> {
    static constexpr const LineFormat<PitcherRecord>& line = kPitcherLine;
    static constexpr ColumnRange kAbilities = kPitcherAbilities;
    static constexpr ColumnRange kCounted = kPitcherAbilities;  // the six letters
    static constexpr auto kRoster = &TeamRecord::pitchers;
};

// The rating value of a column (from 1) of the player's line.
template <typename Player>
int ColumnValue(const Player& player, int column) {
    return RatingValue(
        KindOf<Player>::line.columns[static_cast<std::size_t>(column) - 1].field(player));
}

template <typename Player>
int AbilitySum(const Player& player) {
    int sum = 0;
    for (int column = KindOf<Player>::kAbilities.first; column <= KindOf<Player>::kAbilities.last;
         ++column) {
        sum += ColumnValue(player, column);
    }
    return sum;
}

template <typename Player>
int KindTotal(const League& teams, int team, int column) {
    using Kind = KindOf<Player>;
    if (!Kind::kAbilities.Contains(column)) {
        return 0;
    }
    int sum = 0;
    for (const Player& player : teams[team].*Kind::kRoster) {
        sum += ColumnValue(player, column);
    }
    return sum;
}

template <typename Player>
int CountRatings(const League& teams, int team, int slot, int value) {
    using Kind = KindOf<Player>;
    const Player& player = (teams[team].*Kind::kRoster)[slot];
    int count = 0;
    for (int column = Kind::kCounted.first; column <= Kind::kCounted.last; ++column) {
        count += ColumnValue(player, column) == value ? 1 : 0;
    }
    return count;
}

}  // namespace

std::string RatingLetter(int value) {
    if (value < 0 || value >= static_cast<int>(kRatingLetters.size())) {
        return "";
    }
    return std::string(1, kRatingLetters[static_cast<std::size_t>(value)]);
}

int SpeedPoints(const std::string& speed) {
    const int kmh = SpeedValue(speed);
    if (kmh <= 137) {
        return 1;
    }
    if (kmh >= 148) {
        return 7;
    }
    // Each step of 2 km/h adds a point, the odd one dropped by integer division: 138 and 139 give
    // 2, 140 gives 3, 147 gives 6.
    return (kmh - 138) / 2 + 2;
}

int FielderStrength(const FielderRecord& fielder) {
    return AbilitySum(fielder);
}

int PitcherStrength(const PitcherRecord& pitcher) {
    return SpeedPoints(pitcher.speed) + AbilitySum(pitcher);
}

int TeamFielderTotal(const League& teams, int team, int column) {
    return KindTotal<FielderRecord>(teams, team, column);
}

int TeamPitcherTotal(const League& teams, int team, int column) {
    return KindTotal<PitcherRecord>(teams, team, column);
}

int CountFielderRatings(const League& teams, int team, int slot, int value) {
    return CountRatings<FielderRecord>(teams, team, slot, value);
}

int CountPitcherRatings(const League& teams, int team, int slot, int value) {
    return CountRatings<PitcherRecord>(teams, team, slot, value);
}
