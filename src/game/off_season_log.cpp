/*
 * Takes down a league's player names and each team's strength sums, and StartOffSeasonLog stores
 * both in a new log as the starting state.
 */
#include "game/off_season_log.h"

#include "data/ratings.h"

int TeamFielderStrength(const TeamRecord& team) {
    int total = 0;
    for (const FielderRecord& fielder : team.fielders) {
        total += FielderStrength(fielder);
    }
    return total;
}

int TeamPitcherStrength(const TeamRecord& team) {
    int total = 0;
    for (const PitcherRecord& pitcher : team.pitchers) {
        total += PitcherStrength(pitcher);
    }
    return total;
}

LeagueRoster RosterOf(const League& teams) {
    LeagueRoster roster;
    for (const TeamRecord& team : teams) {
        // This reference is good only until the next emplace_back, which may move the elements, so
        // each team fetches its own.
        TeamRoster& names = roster.emplace_back();
        names.name = team.name;
        for (const FielderRecord& fielder : team.fielders) {
            names.players.push_back(fielder.name);
        }
        for (const PitcherRecord& pitcher : team.pitchers) {
            names.players.push_back(pitcher.name);
        }
    }
    return roster;
}

// Names and sums are copies taken at this call, so later changes to teams do not reach them.
OffSeasonLog StartOffSeasonLog(const League& teams, const LeagueFileStamp& read) {
    OffSeasonLog log;
    log.read = read;
    log.readRoster = RosterOf(teams);
    for (int t = 1; t <= kTeamCount; ++t) {
        log.fielderStrengthBefore[t] = TeamFielderStrength(teams[t]);
        log.pitcherStrengthBefore[t] = TeamPitcherStrength(teams[t]);
    }
    return log;
}
