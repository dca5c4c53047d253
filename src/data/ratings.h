#pragma once

// Rating letters, pitch-speed points and the strength sums by which the phases compare players
// and teams. Pure functions: none changes a record.

#include <string>

#include "data/team_data.h"
#include "data/team_data_lines.h"

// A run of record columns, first to last, as the line's description numbers them.
struct ColumnRange {
    int first;
    int last;

    constexpr bool Contains(int column) const { return column >= first && column <= last; }
};

// The named runs of a player's columns: a fielder's positions (posC .. posOF) and rated
// abilities (arm .. power), a pitcher's rated abilities (sharpness .. stamina).
inline constexpr ColumnRange kFielderPositions{RecordColumnOf(&FielderRecord::posC),
                                               RecordColumnOf(&FielderRecord::posOF)};
inline constexpr ColumnRange kFielderAbilities{RecordColumnOf(&FielderRecord::arm),
                                               RecordColumnOf(&FielderRecord::power)};
inline constexpr ColumnRange kPitcherAbilities{RecordColumnOf(&PitcherRecord::sharpness),
                                               RecordColumnOf(&PitcherRecord::stamina)};

// "S" 6, "A" 5, "B" 4, "C" 3, "D" 2, "E" 1, "-" 0; any other text 0.
inline int RatingValue(const std::string& rating) {
    return IsRatingLetter(rating) ? kRatingOfByte[static_cast<unsigned char>(rating[0])] : 0;
}
// The letter of a value 0..6; "" for any other value.
std::string RatingLetter(int value);
// 1..7 by the speed scale; a speed that is not a number counts as 0, so 1 point.
int SpeedPoints(const std::string& speed);

// The sum of the rated abilities, arm .. power; for a pitcher the points of his speed and
// sharpness .. stamina.
int FielderStrength(const FielderRecord& fielder);
int PitcherStrength(const PitcherRecord& pitcher);

// The sum of one ability over a team, by its record column; 0 for a column that is no rated
// ability.
int TeamFielderTotal(const League& teams, int team, int column);
int TeamPitcherTotal(const League& teams, int team, int column);
// How many of the fielder's columns from posC to vsLeft (the pitcher's from sharpness to stamina)
// have the given value.
int CountFielderRatings(const League& teams, int team, int slot, int value);
int CountPitcherRatings(const League& teams, int team, int slot, int value);
