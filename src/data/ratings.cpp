#include "data/ratings.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<const char*, 7> kLetters = {"-", "E", "D", "C", "B", "A", "S"};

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
    if (error != std::errc() || rest != end || value < -32768 || value > 32767) {
        return 0;
    }
    return value;
}

}  // namespace

int RatingValue(const std::string& rating) {
    // Every letter is one byte, so one character decides; the phases call this in every loop.
    if (rating.size() != 1) {
        return 0;
    }
    for (int value = 0; value < static_cast<int>(kLetters.size()); ++value) {
        if (rating[0] == kLetters[static_cast<std::size_t>(value)][0]) {
            return value;
        }
    }
    return 0;
}

std::string RatingLetter(int value) {
    if (value < 0 || value >= static_cast<int>(kLetters.size())) {
        return "";
    }
    return kLetters[static_cast<std::size_t>(value)];
}

int SpeedPoints(const std::string& speed) {
    const int kmh = SpeedValue(speed);
    if (kmh <= 137) {
        return 1;
    }
    if (kmh >= 148) {
        return 7;
    }
    return (kmh - 138) / 2 + 2;
}

int FielderStrength(const FielderRecord& fielder) {
    int sum = 0;
    for (int column = item::arm; column <= item::power; ++column) {
        sum += RatingValue(FielderColumn(fielder, column));
    }
    return sum;
}

int PitcherStrength(const PitcherRecord& pitcher) {
    int sum = SpeedPoints(pitcher.speed);
    for (int code = item::sharpness; code <= item::stamina; ++code) {
        sum += RatingValue(PitcherColumn(pitcher, code - kPitcherCodeBase));
    }
    return sum;
}

int TeamFielderTotal(const League& teams, int team, int itemCode) {
    if (itemCode < item::arm || itemCode > item::power) {
        return 0;
    }
    int sum = 0;
    for (const FielderRecord& fielder : teams[team].fielders) {
        sum += RatingValue(FielderColumn(fielder, itemCode));
    }
    return sum;
}

int TeamPitcherTotal(const League& teams, int team, int itemCode) {
    if (itemCode < item::sharpness || itemCode > item::stamina) {
        return 0;
    }
    int sum = 0;
    for (const PitcherRecord& pitcher : teams[team].pitchers) {
        sum += RatingValue(PitcherColumn(pitcher, itemCode - kPitcherCodeBase));
    }
    return sum;
}

int CountFielderRatings(const League& teams, int team, int slot, int value) {
    int count = 0;
    for (int column = 5; column <= 19; ++column) {
        count += RatingValue(FielderColumn(teams[team].fielders[slot], column)) == value ? 1 : 0;
    }
    return count;
}

int CountPitcherRatings(const League& teams, int team, int slot, int value) {
    int count = 0;
    for (int column = 5; column <= 10; ++column) {
        count += RatingValue(PitcherColumn(teams[team].pitchers[slot], column)) == value ? 1 : 0;
    }
    return count;
}
