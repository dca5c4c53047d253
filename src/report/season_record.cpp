/*
 * Condenses the log of an off-season and the league as it ends into one SeasonRecord, and ranks
 * teams by the totals in such a record. SeasonRecordOf pairs the strengths logged before the
 * off-season with those computed from the league now, then keeps what concerns the commanded team,
 * asking WayOf how each rookie was won. RanksOf and RankOf share one counting rule, so a single
 * team's rank agrees with the full table.
 */
#include "report/season_record.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/ratings.h"
#include "table/list_columns.h"

namespace {

// The rank of a total among the twelve: one more than the totals above it.
int RankAmong(const OneBased<int, kTeamCount>& totals, int total) {
    // Only strictly higher totals count, so a total does not count itself and equal ones share a
    // rank: 400, 392, 392 and 380 rank 1, 2, 2 and 4.
    return 1 + static_cast<int>(std::count_if(totals.begin(), totals.end(),
                                              [total](int other) { return other > total; }));
}

}  // namespace

// A match needs the round, the team and the rookie's name together. Substitutes are looked up
// first, and a rookie found in neither list counts as a nomination, so a missing log entry looks
// the same as an uncontested pick.
RookieWay WayOf(const OffSeasonLog& log, int team, int round, const std::string& rookie) {
    const auto substitute = std::find_if(
        log.substitutes.begin(), log.substitutes.end(), [&](const DraftSubstitute& entry) {
            return entry.round == round && entry.team == team && entry.rookie == rookie;
        });
    if (substitute != log.substitutes.end()) {
        return RookieWay::Substitute;
    }
    const auto lottery =
        std::find_if(log.lotteries.begin(), log.lotteries.end(), [&](const DraftLottery& entry) {
            return entry.round == round && entry.winner == team && entry.rookie == rookie;
        });
    return lottery != log.lotteries.end() ? RookieWay::Lottery : RookieWay::Nomination;
}

SeasonRecord SeasonRecordOf(const League& teams, int userTeam, const OffSeasonLog& log) {
    SeasonRecord record;
    record.season = log.season;
    record.read = log.read;
    record.saved = log.saved;
    record.continues = log.continues;
    record.joined = log.joined;
    record.roster = RosterOf(teams);
    record.savedAt = log.savedAt;
    record.userTeam = userTeam;
    // The strengths after come from `teams` as it is now, so this must run once the off-season's
    // changes are in the league. Teams are numbered from 1.
    for (int t = 1; t <= kTeamCount; ++t) {
        record.teams[t] = {teams[t].name, log.fielderStrengthBefore[t],
                           TeamFielderStrength(teams[t]), log.pitcherStrengthBefore[t],
                           TeamPitcherStrength(teams[t])};
    }
    for (const RosterChange& change : log.rosterChanges) {
        if (change.team != userTeam) {
            continue;
        }
        const std::string& fielder = change.rookieFielder.name;
        const std::string& pitcher = change.rookiePitcher.name;
        SeasonRookie rookies[] = {
            {fielder, false, change.fielderRound,
             WayOf(log, userTeam, change.fielderRound, fielder),
             FielderStrength(change.rookieFielder)},
            {pitcher, true, change.pitcherRound, WayOf(log, userTeam, change.pitcherRound, pitcher),
             PitcherStrength(change.rookiePitcher)}};
        // A fielder drafted in round 2 and a pitcher in round 1 change places; equal rounds keep
        // the fielder first. The leavers below stay fielder first in either case.
        if (change.pitcherRound < change.fielderRound) {
            std::swap(rookies[0], rookies[1]);
        }
        record.rookies.assign(std::begin(rookies), std::end(rookies));  // in the order drafted
        record.leavers.push_back(
            {change.leavingFielder.name, false, FielderStrength(change.leavingFielder)});
        record.leavers.push_back(
            {change.leavingPitcher.name, true, PitcherStrength(change.leavingPitcher)});
    }
    // No team is tested here, unlike in the loops around it: every trade in the log is taken as
    // the commanded team's, with partnerTeam the other side.
    for (const TradeRecord& trade : log.trades) {
        record.trades.push_back(
            {trade.pitchers, trade.outgoing, trade.incoming, trade.partnerTeam, trade.strength});
    }
    for (const RatingRaise& raise : log.raises) {
        // Raises of other teams or from other causes are left out. The column is stored by its
        // title, so a reader of the record needs no column numbers.
        if (raise.team == userTeam && raise.cause == RaiseCause::UsersCamp) {
            record.raises.push_back({raise.pitcher, raise.player,
                                     TitleOfRecordColumn(raise.pitcher, raise.recordColumn),
                                     raise.before, raise.after});
        }
    }
    return record;
}

TeamRanks RanksOf(const OneBased<int, kTeamCount>& totals) {
    TeamRanks ranks;
    for (int t = 1; t <= kTeamCount; ++t) {
        ranks[t] = RankAmong(totals, totals[t]);
    }
    return ranks;
}

int RankOf(const SeasonRecord& record, int SeasonTeam::*field, int team) {
    // Gathers the field from all teams for each call; for the ranks of many teams, TotalsOf once
    // and then RanksOf does less work.
    return RankAmong(TotalsOf(record, field), record.teams[team].*field);
}

OneBased<int, kTeamCount> TotalsOf(const SeasonRecord& record, int SeasonTeam::*field) {
    OneBased<int, kTeamCount> totals;
    for (int t = 1; t <= kTeamCount; ++t) {
        totals[t] = record.teams[t].*field;
    }
    return totals;
}
