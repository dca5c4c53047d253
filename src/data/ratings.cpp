/*
 * Turns the text fields of player records into numbers and adds them up, so that players and teams
 * can be compared. The strength, total and count functions each pick a KindOf specialization; the
 * shared templates then walk that kind's column range, find each field through the line format and
 * convert its letter with RatingValue. Pitch speed is a digit string, not a letter, so it goes
 * through SpeedValue and SpeedPoints instead and enters only PitcherStrength.
 */
#include "data/ratings.h"

#include <charconv>

#include "data/team_data_lines.h"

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
    using F = FielderRecord;
    static constexpr const LineFormat<F>& line = kFielderLine;
    // The loops run over an unbroken range of columns, so a column inserted between arm and power
    // in the line format would join every sum.
    static constexpr int firstAbility = RecordColumnOf(&F::arm);
    static constexpr int lastAbility = RecordColumnOf(&F::power);
    // The positions, the abilities, trust and vsLeft.
    static constexpr int firstCounted = RecordColumnOf(&F::posC);
    static constexpr int lastCounted = RecordColumnOf(&F::vsLeft);
    static constexpr auto roster = &TeamRecord::fielders;
};

template <>
struct KindOf<PitcherRecord> {
    using P = PitcherRecord;
    static constexpr const LineFormat<P>& line = kPitcherLine;
    static constexpr int firstAbility = RecordColumnOf(&P::sharpness);
    static constexpr int lastAbility = RecordColumnOf(&P::stamina);
    static constexpr int firstCounted = firstAbility;  // the six letters
    static constexpr int lastCounted = lastAbility;
    static constexpr auto roster = &TeamRecord::pitchers;
};

// The rating value of a column (from 1) of the player's line.
template <typename Player>
int ColumnValue(const Player& player, int column) {
    return RatingValue(
        KindOf<Player>::line.columns[static_cast<std::size_t>(column) - 1].field(player));
}

template <typename Player>
int AbilitySum(const Player& player) {
    using Kind = KindOf<Player>;
    int sum = 0;
    for (int column = Kind::firstAbility; column <= Kind::lastAbility; ++column) {
        sum += ColumnValue(player, column);
    }
    return sum;
}

template <typename Player>
int KindTotal(const League& teams, int team, int column) {
    using Kind = KindOf<Player>;
    // A pitcher's speed column lies before sharpness, so it gives 0 here although PitcherStrength
    // counts speed. A team number outside the league throws only once the column has passed this
    // test.
    if (column < Kind::firstAbility || column > Kind::lastAbility) {
        return 0;
    }
    int sum = 0;
    for (const Player& player : teams[team].*Kind::roster) {
        sum += ColumnValue(player, column);
    }
    return sum;
}

template <typename Player>
int CountRatings(const League& teams, int team, int slot, int value) {
    using Kind = KindOf<Player>;
    const Player& player = (teams[team].*Kind::roster)[slot];
    int count = 0;
    for (int column = Kind::firstCounted; column <= Kind::lastCounted; ++column) {
        // Text that is no rating letter also has the value 0, so a count for 0 includes such
        // columns as well as "-".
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
