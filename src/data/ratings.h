#pragma once

// Rating letters, pitch-speed points and the strength sums by which the phases compare players
// and teams. Pure functions: none changes a record.

#include <string>

#include "data/team_data.h"

// "S" 6, "A" 5, "B" 4, "C" 3, "D" 2, "E" 1, "-" 0; any other text 0.
inline int RatingValue(const std::string& rating) {
    return IsRatingLetter(rating) ? kRatingOfByte[static_cast<unsigned char>(rating[0])] : 0;
}
// The letter of a value 0..6; "" for any other value.
std::string RatingLetter(int value);
// 1..7 by the speed scale; a speed that is not a number counts as 0, so 1 point.
int SpeedPoints(const std::string& speed);

int FielderStrength(const FielderRecord& fielder);
int PitcherStrength(const PitcherRecord& pitcher);
// Sums of one ability over a team; 0 for an item outside 11..17 (fielders) or 105..110 (pitchers).
int TeamFielderTotal(const League& teams, int team, int itemCode);
int TeamPitcherTotal(const League& teams, int team, int itemCode);
// How many of the fielder's columns 5..19 (or the pitcher's 5..10) have the given value.
int CountFielderRatings(const League& teams, int team, int slot, int value);
int CountPitcherRatings(const League& teams, int team, int slot, int value);
