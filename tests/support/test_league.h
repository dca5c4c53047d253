#pragma once

// The leagues of the tests, all made by one builder: UniformLeague fills every field of twelve
// fictional teams, and each other league is it with some values changed.

#include <string>

#include "data/team_data.h"
#include "draft/draft_choice.h"

// A complete league without symbols (it passes CheckTeamData as layout 1): every fielder rated
// `fielderRating` in all positions and abilities, every pitcher `pitcherRating` in all six.
// Team t is named TestTeamName(t), its players "野手TTSS" and "投手TTSS".
League UniformLeague(const std::string& fielderRating = "C",
                     const std::string& pitcherRating = "C");
std::string TestTeamName(int team);
// Gives every fielder or every pitcher of the team the rating in the ability.
void RateTeamItem(League& teams, int team, Ability ability, const std::string& rating);

// The uniform league with short names for the phase tests: team t is "Team t" with mark "Mt";
// fielder s of team t is "Ft-s" in a slot marked "ms", an outfielder rated "C" throughout;
// pitcher s is "Pt-s", 140 km/h, rated "C" throughout.
League SmallLeague();

// The uniform league with every value varied from team to team and slot to slot, so that a
// column read or written in another's place shows: CheckTeamData accepts it as the given layout
// (1 or 2, which has symbols). Fielder indexes are multiples of ten, pitcher indexes "200".
// Team t is named "<name>", players "<family name><given name>".
League MakeLeague(int layout);

// The league as the file text of a layout, in Shift-JIS with CR LF line ends: the separator,
// the comment lines and data lines of every team in the order the program writes them. Written
// independently of the program's writer (columns joined by single spaces), so reader tests do not
// lean on the writer.
std::string LeagueText(const League& league, int layout);
