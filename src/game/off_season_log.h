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

// The players of a league by name: each team's name and its fielders' and pitchers' names, in
// the file's order. By it a league that went through the baseball game (indexes computed again,
// ratings moved, players in another order, a few edited or traded) is still known.
struct TeamRoster {
    std::string name;
    std::vector<std::string> players;

    bool operator==(const TeamRoster&) const = default;
};
using LeagueRoster = std::vector<TeamRoster>;  // empty where a record has none

LeagueRoster RosterOf(const League& teams);

// How a season's league was joined to the season before it.
struct SeasonJoin {
    enum class How {
        First,         // no season in the folder had this league's teams: a history begins
        SameFile,      // the league read is the file the season before saved, byte for byte
        SamePlayers,   // the league read has the same teams and most of their players
        OtherPlayers,  // the same teams as a season of the folder, too few of its players
        OtherTeams,    // seasons in the folder, none of them with these twelve teams in order
        TooMany,       // the history had reached the most seasons a record can number
    };
    How how = How::First;
    int shared = 0;   // SamePlayers, OtherPlayers: the players the league read kept of the best
    int players = 0;  // match, of all of its players

    bool operator==(const SeasonJoin&) const = default;
};

struct OffSeasonLog {
    LeagueFileStamp read;  // set when the game starts
    LeagueRoster readRoster;
    LeagueFileStamp saved;  // set by the save, with its time and the season's number
    SaveTime savedAt;
    int season = 1;  // numbered on from the season before, when its report is beside the league
    std::string continues;  // the SHA-256 of the league the season before saved; "" for none
    SeasonJoin joined;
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
