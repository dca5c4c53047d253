#pragma once

// One off-season of a league in brief, as its report carries it for the history of the league:
// the files read and saved, each team's strength totals before and after, and what the
// off-season did to the commanded team. A report also carries the records of the seasons before
// it, so that the newest report alone still tells the whole history when the older reports are
// gone (a league saved over the one it read replaces the report of the season before).

#include <string>
#include <vector>

#include "game/off_season_log.h"

// How a team got a rookie.
enum class RookieWay {
    Nomination,  // the only team that named him
    Lottery,     // won by lot among the teams that named him
    Substitute,  // named after a lost lottery
};

struct SeasonTeam {
    std::string name;
    int fielderBefore = 0;
    int fielderAfter = 0;
    int pitcherBefore = 0;
    int pitcherAfter = 0;

    bool operator==(const SeasonTeam&) const = default;
};

struct SeasonRookie {
    std::string name;
    bool pitcher = false;
    int round = 0;
    RookieWay way = RookieWay::Nomination;
    int strength = 0;

    bool operator==(const SeasonRookie&) const = default;
};

struct SeasonLeaver {
    std::string name;
    bool pitcher = false;
    int strength = 0;

    bool operator==(const SeasonLeaver&) const = default;
};

struct SeasonTrade {
    bool pitchers = false;
    std::string outgoing;
    std::string incoming;
    int partnerTeam = 0;
    int strength = 0;  // the strength both players share

    bool operator==(const SeasonTrade&) const = default;
};

// A rating of a player of the commanded team raised in camp.
struct SeasonRaise {
    bool pitcher = false;
    std::string player;
    std::string item;  // the column's title in the lists
    std::string before;
    std::string after;

    bool operator==(const SeasonRaise&) const = default;
};

struct SeasonRecord {
    int season = 1;
    LeagueFileStamp read;
    LeagueFileStamp saved;
    std::string continues;  // the hash of the league the season before saved; "" for none
    SeasonJoin joined;
    SaveTime savedAt;
    int userTeam = 1;
    OneBased<SeasonTeam, kTeamCount> teams;
    std::vector<SeasonRookie> rookies;
    std::vector<SeasonLeaver> leavers;
    std::vector<SeasonTrade> trades;
    std::vector<SeasonRaise> raises;
    // The players of the league saved, by which the next season knows it after the baseball game
    // changed its bytes; the carried records of earlier seasons have none.
    LeagueRoster roster;
    // The seasons before this one as the folder's chain proved them when it was saved, the oldest
    // first, each numbered as the chain numbered it and with no earlier seasons of its own.
    std::vector<SeasonRecord> earlier;

    bool operator==(const SeasonRecord&) const = default;
};

// The highest number of a season; a history that reaches it begins anew.
inline constexpr int kMostSeasons = 100000;
// The most seasons a record carries before its own; a longer history keeps its newest ones.
inline constexpr std::size_t kMostEarlierSeasons = 1000;

// The record of the off-season the log tells, with the league as it ends.
SeasonRecord SeasonRecordOf(const League& teams, int userTeam, const OffSeasonLog& log);

// How the team got the rookie it drafted in the round.
RookieWay WayOf(const OffSeasonLog& log, int team, int round, const std::string& rookie);

// Each team's rank by a total: 1 for the highest; equal totals share the better rank.
using TeamRanks = OneBased<int, kTeamCount>;
TeamRanks RanksOf(const OneBased<int, kTeamCount>& totals);
// The rank of one team of the record by a field, as RanksOf ranks it.
int RankOf(const SeasonRecord& record, int SeasonTeam::*field, int team);
// The totals of one field of every team of the record.
OneBased<int, kTeamCount> TotalsOf(const SeasonRecord& record, int SeasonTeam::*field);
