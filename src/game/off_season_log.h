#pragma once

// What the off-season did to the league, appended by the steps as it happens: the draft's
// nominations, lotteries and substitutes, who left each team for which rookie, the trades and
// every rating raised. The report of the off-season is written from it and the league.

#include <cstdint>
#include <string>
#include <vector>

#include "data/team_data.h"

// One team's nominee of a round's nomination pass, in turn order.
struct DraftNomination {
    int round = 0;
    int team = 0;
    std::string rookie;
};

// A rookie nominated by several teams of a round, and the team that won him by lot.
struct DraftLottery {
    int round = 0;
    std::string rookie;
    std::vector<int> teams;  // in the order of their team numbers
    int winner = 0;
};

// A rookie named by a team that lost its lottery, in turn order.
struct DraftSubstitute {
    int round = 0;
    int team = 0;
    std::string rookie;
};

// One team's players who left and the rookies who took their slots, as the records stood.
struct RosterChange {
    int team = 0;
    FielderRecord leavingFielder;
    PitcherRecord leavingPitcher;
    FielderRecord rookieFielder;
    PitcherRecord rookiePitcher;
    int fielderRound = 0;  // the round in which each rookie was drafted
    int pitcherRound = 0;
};

// An exchange of the user's player for a player of the partner team of the same strength.
struct TradeRecord {
    int partnerTeam = 0;
    bool pitchers = false;
    std::string outgoing;  // the user's player, now with the partner
    std::string incoming;
    int strength = 0;
};

enum class RaiseCause {
    JitsuFloor,    // "E" in 実 is read as "D" once the team is chosen
    UsersCamp,     // a point the user gave in camp
    ComputerCamp,  // a computer team's training
};

// One rating raised by one step.
struct RatingRaise {
    int team = 0;
    bool pitcher = false;
    std::string player;
    int recordColumn = 0;  // of the player's record
    std::string before;
    std::string after;
    RaiseCause cause = RaiseCause::ComputerCamp;
};

// A team data text the league was read from or saved to: its file name and the SHA-256 of its
// bytes, by which the next season's report knows it.
struct LeagueFileStamp {
    std::string name;
    std::string sha256;

    bool operator==(const LeagueFileStamp&) const = default;
};

// A moment as the records show it: seconds since 1970-01-01 UTC, shown at an offset from UTC.
struct SaveTime {
    std::int64_t unixSeconds = 0;
    int utcOffsetMinutes = 0;

    bool operator==(const SaveTime&) const = default;
};

struct OffSeasonLog {
    LeagueFileStamp read;   // set when the game starts
    LeagueFileStamp saved;  // set by the save, with its time and the season's number
    SaveTime savedAt;
    int season = 1;  // numbered on from the season before, when its report is beside the league
    // Each team's strength totals in the league as it was read.
    OneBased<int, kTeamCount> fielderStrengthBefore{};
    OneBased<int, kTeamCount> pitcherStrengthBefore{};
    std::vector<DraftNomination> nominations;
    std::vector<DraftLottery> lotteries;
    std::vector<DraftSubstitute> substitutes;
    std::vector<RosterChange> rosterChanges;
    std::vector<TradeRecord> trades;
    std::vector<RatingRaise> raises;
    // The record column each computer team trained in camp; 0 for the user's team.
    OneBased<int, kTeamCount> fielderTrainingColumn{};
    OneBased<int, kTeamCount> pitcherTrainingColumn{};
};

// The sums of FielderStrength over a team's 16 fielders and of PitcherStrength over its 12
// pitchers.
int TeamFielderStrength(const TeamRecord& team);
int TeamPitcherStrength(const TeamRecord& team);

// A fresh log that starts from the league as it stands, read from the file `read`.
OffSeasonLog StartOffSeasonLog(const League& teams, const LeagueFileStamp& read);
