#pragma once

// Checks of a saved league against the league's own notation: the values of the columns that
// hold no rating letter, and the byte positions at which every player line puts its columns.

#include <string>
#include <vector>

#include "data/team_data.h"

// The fielder's (or pitcher's) columns whose value is outside the notation, each as
// `field "value"`; empty when every value belongs to it.
std::vector<std::string> ValuesOutsideNotation(const FielderRecord& fielder);
std::vector<std::string> ValuesOutsideNotation(const PitcherRecord& pitcher);

// The fielder and pitcher lines of a team data text (Shift-JIS bytes) whose columns do not start
// at the bytes under the labels of the comment lines, each as "line N: starts ..."; empty when
// every line keeps them.
std::vector<std::string> MisplacedPlayerLines(const std::string& fileBytes);
