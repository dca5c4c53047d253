#pragma once

// Small fictional leagues for tests.

#include <string>

#include "data/team_data.h"
#include "draft/draft_choice.h"

// A complete league without symbols (it passes CheckTeamData as layout 1): every fielder rated
// `fielderRating` in all positions and abilities, every pitcher `pitcherRating` in all six.
// Team t is named TestTeamName(t).
League UniformLeague(const std::string& fielderRating = "C",
                     const std::string& pitcherRating = "C");
std::string TestTeamName(int team);
// Gives every fielder or every pitcher of the team the rating in the ability.
void RateTeamItem(League& teams, int team, Ability ability, const std::string& rating);
