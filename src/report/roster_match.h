#pragma once

// Whether a league read is the league a season saved, known by its players rather than its
// bytes: the baseball game the league goes through between off-seasons computes the file's
// indexes again, moves ratings, may put players in another order and edit or trade a few, while
// one off-season brings two rookies to every team (two leavers go), and trades more.

#include "game/off_season_log.h"

// What a league read kept of the players of a league saved.
struct RosterMatch {
    bool sameTeams = false;  // the same twelve team names in the same order
    int shared = 0;          // the league read's players that their team had in the league saved
    int players = 0;         // all the league read's players
    int fewestOfATeam = 0;   // the fewest shared players of one team
};

// Names are compared without their spaces (ASCII and ideographic), which the game may pad.
RosterMatch MatchOf(const LeagueRoster& read, const LeagueRoster& saved);

// A league continues the season that saved a league when it has its teams in the same order,
// each team keeps at least kLeastKeptOfATeam of its 28 players and the league lets in at most
// kMostNewPlayers: half of the 24 that one off-season brings at least, so that a league one
// off-season on is never taken for the league before it.
inline constexpr int kLeastKeptOfATeam = 21;
inline constexpr int kMostNewPlayers = 12;
bool Continues(const RosterMatch& match);
