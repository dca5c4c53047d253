#pragma once

// A complete, valid league for tests, and its team data text written independently of the
// program's writer (columns joined by single spaces), so reader tests do not lean on the writer.

#include <string>

#include "data/team_data.h"

// Twelve fictional teams that CheckTeamData accepts as the given layout (1 or 2): every field
// filled, ratings varied from slot to slot, fielder indexes already multiples of ten, pitcher
// indexes "200". Team t is named "<name>", players "<family name><given name>".
League MakeLeague(int layout);

// The league as the file text of a layout, in Shift-JIS with CR LF line ends: the separator,
// the comment lines and data lines of every team in the order the program writes them.
std::string LeagueText(const League& league, int layout);
