#pragma once

// Small fictional leagues for tests.

#include <string>

#include "data/team_data.h"

// A complete league without symbols (it passes CheckTeamData as layout 1): every fielder rated
// `fielderRating` in all positions and abilities, every pitcher `pitcherRating` in all six.
// Team t is named TestTeamName(t).
League UniformLeague(const std::string& fielderRating = "C",
                     const std::string& pitcherRating = "C");
std::string TestTeamName(int team);
// Gives every fielder (item 5..17) or every pitcher (item 105..110) of the team the rating.
void RateTeamItem(League& teams, int team, int itemCode, const std::string& rating);
