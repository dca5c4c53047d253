/*
 * Builds the leagues in memory that tests play on or write to a file. UniformLeague fills teams,
 * managers and players with plain values, and SmallLeague and MakeLeague start from its result and
 * overwrite some fields, so a field they don't touch keeps the uniform value. Ratings are written
 * by column number through FielderColumn and PitcherColumn, which give access to the record's own
 * fields. LeagueText turns a finished league into file bytes. Nothing is random, so the same
 * arguments give the same league.
 */
#include "test_league.h"

#include <array>
#include <vector>

#include "data/ratings.h"
#include "data/sjis.h"
#include "data/team_data_format.h"

namespace {

// One name per team, team 1 first. A list shorter than kTeamCount would still compile and leave
// null pointers at the end. Each name starts with a different kanji, which keeps the marks that
// UniformLeague cuts from them distinct.
constexpr std::array<const char*, kTeamCount> kUniformTeamNames = {
    "霧島ペリカンズ", "湊川オッターズ",   "朔港ヘロンズ",   "榎台リンクス",
    "凪浜バジャーズ", "楓丘アウルズ",     "椿原クレインズ", "柚木ムース",
    "桐野ビーバーズ", "笹倉フォクシーズ", "葛城ストークス", "蓮池コヨーテズ"};

// The first two characters differ from name to name, since MakeLeague cuts the abbreviation and
// the stadium name from them.
constexpr std::array<const char*, kTeamCount> kVariedTeamNames = {
    "北浜ペリカンズ",   "緑ヶ丘ファルコンズ", "湊町シーガルズ",   "高原スターズ",
    "東雲ブレイカーズ", "白砂ドルフィンズ",   "霧島ウルフス",     "朝凪マリナーズ",
    "桜台フェニックス", "青葉ライナーズ",     "鳴門タイフーンズ", "星見コメッツ",
};
constexpr std::array<const char*, 12> kFamilyNames = {
    "相沢", "井川", "宇野", "江森", "小塩", "加納", "木場", "久住", "毛利", "古賀", "佐伯", "志田",
};
constexpr std::array<const char*, 7> kGivenNames = {
    "一樹", "健太", "翔", "大輔", "拓海", "陽介", "亮",
};
constexpr std::array<const char*, 7> kLetters = {"S", "A", "B", "C", "D", "E", "-"};

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Cycles through the seven letters, so numbers seven apart give the same one: 3 and 10 both give
// "C". n must not be negative.
std::string Letter(int n) {
    return kLetters[static_cast<std::size_t>(n % 7)];
}

// Team 1, n 1 takes family name 2 and given name 4, counted from 0: "宇野拓海". As 12 and 7 share no
// factor, a name returns within a team only after 84 numbers; between teams names do repeat.
std::string PlayerName(int team, int n) {
    return std::string(kFamilyNames[static_cast<std::size_t>((team + n) % 12)]) +
           kGivenNames[static_cast<std::size_t>((team * 3 + n) % 7)];
}

// The separator depends on the line so far, not on the column's position: an empty column in the
// middle leaves two spaces in a row, and an empty first column leaves none.
std::string Joined(const std::vector<std::string>& columns) {
    std::string line;
    for (const std::string& column : columns) {
        line += (line.empty() ? "" : " ") + column;
    }
    return line;
}

}  // namespace

// Teams count from 1. For 0 the subtraction wraps to a huge index, so at() throws
// std::out_of_range just as it does past the last team.
std::string TestTeamName(int team) {
    return kUniformTeamNames.at(static_cast<std::size_t>(team) - 1);
}

League UniformLeague(const std::string& fielderRating, const std::string& pitcherRating) {
    League teams;
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = teams[t];
        team.name = TestTeamName(t);
        // Lengths are in bytes: a kanji takes three in UTF-8, so 6 keeps two of them and 3 keeps
        // one. Another multiple of three is fine, but any other length would cut a character in
        // half.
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
            f.name = "野手" + TwoDigits(t) + TwoDigits(slot);
            f.batSide = "右";
            f.batType = "普";
            // Runs from the first position to the last ability in one sweep, which relies on the
            // abilities following the positions in the column numbering.
            for (int column = kFielderPositions.first; column <= kFielderAbilities.last; ++column) {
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
            for (int column = kPitcherAbilities.first; column <= kPitcherAbilities.last; ++column) {
                PitcherColumn(p, column) = pitcherRating;
            }
            // Stays "C" whatever pitcherRating is.
            p.recovery = "C";
            p.index = "200";
        }
    }
    return teams;
}

// The column number counts within the record that ability.kind selects, so the same number means
// another field for a pitcher than for a fielder.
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

// Abbreviation, stadium, manager, batting side, pitching speed and the pitchers' index keep their
// uniform values, so team 1 is "Team 1" but still abbreviated "霧島".
League SmallLeague() {
    League teams = UniformLeague("C", "C");
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = teams[t];
        const std::string number = std::to_string(t);
        team.name = "Team " + number;
        team.mark = "M" + number;
        for (int s = 1; s <= kFielderCount; ++s) {
            FielderRecord& fielder = team.fielders[s];
            fielder.slotMark = "m" + std::to_string(s);
            fielder.name = "F" + number + "-" + std::to_string(s);
            fielder.batType = "1";
            // Every position but the outfield, the last.
            for (int column = kFielderPositions.first; column < kFielderPositions.last; ++column) {
                FielderColumn(fielder, column) = "-";
            }
            fielder.trust = "3 ";
            fielder.vsLeft = "3 ";
            fielder.index = "250";
        }
        for (int s = 1; s <= kPitcherCount; ++s) {
            PitcherRecord& pitcher = team.pitchers[s];
            pitcher.name = "P" + number + "-" + std::to_string(s);
            pitcher.delivery = "上手";
            pitcher.pitchType = "本格";
            pitcher.recovery = "3";
        }
    }
    return teams;
}

League MakeLeague(int layout) {
    League league = UniformLeague();
    for (int t = 1; t <= kTeamCount; ++t) {
        TeamRecord& team = league[t];
        team.name = kVariedTeamNames[static_cast<std::size_t>(t - 1)];
        team.abbreviation = team.name.substr(0, 6);  // the first two characters
        team.mark = "M" + std::to_string(t);
        team.uniform[1] = "U" + std::to_string(t) + "H";
        team.uniform[2] = "U" + std::to_string(t) + "V";
        team.bgm = std::to_string(t);
        // Only layout 2 has a place for the symbol, and it stays empty for layout 1.
        team.symbol = layout == 2 ? "SY" + std::to_string(t) : "";
        team.stadium = team.abbreviation + "球場";
        // Number 99 lies 84 above 15, so the manager shares the name of player 15; the suffix
        // tells them apart.
        team.manager.name = PlayerName(t, 99) + "監督";
        for (int r = 1; r <= kManagerRatingCount; ++r) {
            // Ratings run from 1 to 5 and shift by one with each team: team 1 starts with 3, team
            // 2 with 4.
            team.manager.ratings[r] = std::to_string((t + r) % 5 + 1);
        }
        for (int s = 1; s <= kFielderCount; ++s) {
            FielderRecord& f = team.fielders[s];
            f.slotMark.assign(1, s <= 9 ? '*' : '+');
            f.name = PlayerName(t, s);
            f.batSide.assign(1, s % 3 == 0 ? 'L' : 'R');
            f.batType = std::to_string(s % 4 + 1);
            for (int column = kFielderPositions.first; column <= kFielderAbilities.last; ++column) {
                // A step of one in team, slot or column moves to the next letter, so a value read
                // from the neighbouring column shows up as a wrong letter.
                FielderColumn(f, column) = Letter(t + s + column);
            }
            // Both values mix signs and digits at a width of two characters, padded by a space
            // where the sign stands alone: slot 5 has trust "- ", slot 11 has "21" and, against
            // left, "-1".
            f.trust = s % 5 == 0 ? "- " : std::to_string(10 + s);
            f.vsLeft = s % 4 == 0 ? "+ " : "-" + std::to_string(s % 10);
            // Between 240 and 630: team 1, slot 1 gives 240 + 10 * 20 = 440.
            f.index = std::to_string(240 + 10 * ((t * 7 + s * 13) % 40));
        }
        for (int s = 1; s <= kPitcherCount; ++s) {
            PitcherRecord& p = team.pitchers[s];
            // Starts from 21 to draw other names than the low fielder slots do.
            p.name = PlayerName(t, 20 + s);
            p.delivery = s % 4 == 0 ? "左" : "右";
            p.pitchType = s <= 6 ? "本" : "技";
            // Between 135 and 150: team 1, slot 1 gives 135 + 4 = 139.
            p.speed = std::to_string(135 + (t + s * 3) % 16);
            for (int column = kPitcherAbilities.first; column <= kPitcherAbilities.last; ++column) {
                PitcherColumn(p, column) = Letter(t * 2 + s + column);
            }
            p.recovery = std::to_string(s % 5 + 1);
        }
    }
    return league;
}

// The text is put together in UTF-8 and encoded once at the end. A layout other than 1 is written
// as layout 2. The layout should match the one the league was made for: layout 1 leaves the symbol
// out, and in layout 2 an empty symbol leaves just a gap between the uniforms and the music.
std::string LeagueText(const League& league, int layout) {
    std::string text;
    const auto line = [&text](std::string_view content) {
        text += content;
        text += "\r\n";
    };
    for (const TeamRecord& team : league) {
        line(kSeparatorLine);
        if (layout == 1) {
            line(kLayout1TeamComment);
            line("  " + Joined({team.name, team.abbreviation, team.mark, team.uniform[1],
                                team.uniform[2], team.bgm}));
            line("");
            line(kStadiumComment);
            line("  " + team.stadium);
        } else {
            line(kLayout2TeamComment);
            line("  " + Joined({team.name, team.abbreviation, team.mark, team.stadium}));
            line("");
            line(kUniformComment);
            line("  " + Joined({team.uniform[1], team.uniform[2], team.symbol, team.bgm}));
        }
        line("");
        line(kManagerComment);
        // Name and ratings share one line, the name first.
        std::vector<std::string> manager = {team.manager.name};
        manager.insert(manager.end(), team.manager.ratings.begin(), team.manager.ratings.end());
        line("  " + Joined(manager));
        line("");
        line(layout == 1 ? kLayout1FielderComment : kLayout2FielderComment);
        for (const FielderRecord& fielder : team.fielders) {
            std::vector<std::string> columns;
            for (int column = 1; column <= kFielderColumnCount; ++column) {
                columns.push_back(FielderColumn(fielder, column));
            }
            line(Joined(columns));
        }
        line("");
        line(layout == 1 ? kLayout1PitcherComment : kLayout2PitcherComment);
        for (const PitcherRecord& pitcher : team.pitchers) {
            // The leading "P" belongs to the line, not to the record, so record column 1 is the
            // second word here. Fielder lines have no such word and start with their own column 1.
            std::vector<std::string> columns = {"P"};
            for (int column = 1; column <= kPitcherColumnCount; ++column) {
                columns.push_back(PitcherColumn(pitcher, column));
            }
            line(Joined(columns));
        }
        line("");
    }
    return EncodeShiftJis(text);
}
