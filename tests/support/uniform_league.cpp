/*
 * Builds a league whose fielders all share one rating and whose pitchers share another, so that a
 * test can make a single difference stand out. UniformLeague fills every team, and RateTeamItem
 * then changes one ability for all the players of that kind in one team.
 */
#include "uniform_league.h"

#include <array>

namespace {

constexpr std::array<const char*, kTeamCount> kTeamNames = {
    "霧島ペリカンズ", "湊川オッターズ",   "朔港ヘロンズ",   "榎台リンクス",
    "凪浜バジャーズ", "楓丘アウルズ",     "椿原クレインズ", "柚木ムース",
    "桐野ビーバーズ", "笹倉フォクシーズ", "葛城ストークス", "蓮池コヨーテズ"};

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string TestTeamName(int team) {
    // Teams count from 1; for team 0 the index wraps to a huge value, and at() throws as it does
    // beyond the last team.
    return kTeamNames.at(static_cast<std::size_t>(team) - 1);
}

League UniformLeague(const std::string& fielderRating, const std::string& pitcherRating) {
    League teams;
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = teams[t];
        team.name = TestTeamName(t);
        // substr counts bytes, and a kanji takes three in UTF-8: team 1 gets "霧島" here and "霧" as
        // its mark. Each name in the table must therefore start with two kanji.
        team.abbreviation = team.name.substr(0, 6);  // the first two kanji
        team.mark = team.name.substr(0, 3);
        team.uniform[1] = "1";
        team.uniform[2] = "2";
        team.bgm = "1";
        team.stadium = team.name.substr(0, 6) + "球場";
        team.manager.name = "監督" + TwoDigits(t);
        for (std::string& rating : team.manager.ratings) {
            rating = "C";
        }
        for (int slot = 1; slot <= kFielderCount; ++slot) {
            FielderRecord& f = team.fielders[slot];
            f.slotMark = "*";
            // Team and slot make the name: slot 7 of team 3 is "野手0307".
            f.name = "野手" + TwoDigits(t) + TwoDigits(slot);
            f.batSide = "右";
            f.batType = "普";
            // SmallLeague later overwrites columns 5 to 9 with "-".
            for (int column = 5; column <= 17; ++column) {
                FielderColumn(f, column) = fielderRating;
            }
            f.trust = "5 ";
            f.vsLeft = "5 ";
            f.index = "300";
        }
        for (int slot = 1; slot <= kPitcherCount; ++slot) {
            PitcherRecord& p = team.pitchers[slot];
            p.name = "投手" + TwoDigits(t) + TwoDigits(slot);
            p.delivery = "上";
            p.pitchType = "本";
            p.speed = "140";
            for (int column = 5; column <= 10; ++column) {
                PitcherColumn(p, column) = pitcherRating;
            }
            // Set after the loop to a fixed value, so recovery is "C" whatever pitcherRating says.
            p.recovery = "C";
            p.index = "200";
        }
    }
    return teams;
}

void RateTeamItem(League& teams, int team, Ability ability, const std::string& rating) {
    if (ability.kind == PlayerKind::Pitcher) {
        for (PitcherRecord& p : teams[team].pitchers) {
            PitcherColumn(p, ability.column) = rating;
        }
    } else {
        for (FielderRecord& f : teams[team].fielders) {
            FielderColumn(f, ability.column) = rating;
        }
    }
}
