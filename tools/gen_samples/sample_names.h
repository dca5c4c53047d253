#pragma once

// The invented names of the two sample leagues: towns, teams, grounds, managers and the pieces
// from which player names are drawn. Every name is fictional.

#include <array>
#include <string_view>

#include "data/team_data.h"

struct TeamTheme {
    std::string_view name;
    std::string_view abbreviation;
    std::string_view mark;
    std::string_view stadium;
    std::string_view manager;
};

using LeagueTheme = std::array<TeamTheme, kTeamCount>;

extern const LeagueTheme kCoastLeague;     // written in layout 1
extern const LeagueTheme kHighlandLeague;  // written in layout 2

// Two-kanji family names are made of one piece from each list.
extern const std::array<std::string_view, 40> kFamilyNameHeads;
extern const std::array<std::string_view, 32> kFamilyNameTails;
// Players from abroad, in full-width katakana (up to 16 bytes) and a few in half-width katakana.
extern const std::array<std::string_view, 16> kForeignNames;
