// The report the save writes beside the league, checked against the league as it was read and as
// it was saved: every rookie who joined, every player who left, every rating that changed and
// each team's strength totals must be in it. Its draft section and its summary are checked row
// by row on a log made by hand.

#include "report/off_season_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <map>
#include <regex>
#include <set>

#include "data/sha256.h"
#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "report/html_writer.h"
#include "report/season_page.h"
#include "report/season_text.h"
#include "scripted_game.h"
#include "scripted_screen.h"
#include "table/list_columns.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples";

// The part of the page under the level-2 heading with this title, up to the next one.
std::string Section(const std::string& page, const std::string& title) {
    const std::size_t heading = page.find(">" + title + "</h2>");
    if (heading == std::string::npos) {
        return "";
    }
    const std::size_t start = page.rfind("<h2", heading);
    const std::size_t end = page.find("<h2", heading);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The part of `html` from the first `from` after `after` up to the next `to`.
std::string Between(const std::string& html, const std::string& after, const std::string& from,
                    const std::string& to) {
    const std::size_t anchor = html.find(after);
    const std::size_t start = anchor == std::string::npos ? anchor : html.find(from, anchor);
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = html.find(to, start);
    return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The texts of the cells of each row of a piece of a page.
std::vector<std::vector<std::string>> Rows(const std::string& html) {
    static const std::regex row("<tr[^>]*>(.*?)</tr>");
    static const std::regex cell("<td[^>]*>(.*?)</td>");
    std::vector<std::vector<std::string>> rows;
    for (auto r = std::sregex_iterator(html.begin(), html.end(), row); r != std::sregex_iterator();
         ++r) {
        const std::string cells = (*r)[1];
        std::vector<std::string> texts;
        for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell);
             c != std::sregex_iterator(); ++c) {
            texts.push_back((*c)[1]);
        }
        if (!texts.empty()) {
            rows.push_back(texts);
        }
    }
    return rows;
}

using Cells = std::vector<std::string>;

bool NamesCell(const std::string& html, const std::string& text) {
    return html.find("<td>" + HtmlEscaped(text) + "</td>") != std::string::npos;
}

// Every player of the league by name, with his team and the letters of his rated columns; the
// sample leagues give every player a name of his own.
struct PlayerRatings {
    int team = 0;
    bool pitcher = false;
    std::map<int, std::string> ratings;  // record column -> letter
};

std::map<std::string, PlayerRatings> PlayersOf(const League& teams) {
    std::map<std::string, PlayerRatings> players;
    for (int t = 1; t <= kTeamCount; ++t) {
        for (const FielderRecord& fielder : teams[t].fielders) {
            PlayerRatings& player = players[fielder.name];
            EXPECT_EQ(player.team, 0) << fielder.name;
            player.team = t;
            for (int column = 5; column <= 17; ++column) {
                player.ratings[column] = FielderColumn(fielder, column);
            }
        }
        for (const PitcherRecord& pitcher : teams[t].pitchers) {
            PlayerRatings& player = players[pitcher.name];
            EXPECT_EQ(player.team, 0) << pitcher.name;
            player.team = t;
            player.pitcher = true;
            for (int column = 5; column <= 10; ++column) {
                player.ratings[column] = PitcherColumn(pitcher, column);
            }
        }
    }
    return players;
}

struct Raise {
    std::string player, item, before, after;
};

// The rows of the raise tables: ..., player, item, "before → after".
std::vector<Raise> RaisesIn(const std::string& html) {
    static const std::regex row("<td>([^<]*)</td><td>([^<]*)</td><td>([^<]*) → ([^<]*)</td>");
    std::vector<Raise> raises;
    for (auto match = std::sregex_iterator(html.begin(), html.end(), row);
         match != std::sregex_iterator(); ++match) {
        raises.push_back({(*match)[1], (*match)[2], (*match)[3], (*match)[4]});
    }
    return raises;
}

TEST(OffSeasonReportTest, NamesEveryRookieEveryLeaverAndEveryChangedRating) {
    const ScratchFolder folder;
    std::string script =
        ReadBytes(std::string(KELVORO_TEST_DIR) + "/flow/golden/layout1_team3.script");
    script =
        ReplaceAll(ReplaceAll(script, "{samples}", kSamples), "{out}/", (folder / "").string());
    ScriptedScreen screen;
    Game game(screen, SeededRandom(11), KELVORO_SOURCE_DIR);
    PlayScript(game, screen, ParseScript(script));
    ASSERT_TRUE(screen.programEnded);

    League loaded;
    League saved;
    ReadTeamData(loaded, kSamples + "/league_layout1.txt", 1);
    ReadTeamData(saved, (folder / "saved.txt").string(), 1);
    const std::string page = ReadBytes(folder / "saved.txt.report.html");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    for (const char* outside : {"http:", "https:", "src=", "url("}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    // Its two scripts are the season record and the seasons it carries, blocks of data no
    // browser runs.
    const std::size_t record = page.find("<script");
    const std::size_t carried = page.find("<script", record + 1);
    EXPECT_EQ(record, page.find("<script type=\"application/json\" id=\"kelvoro-season\""));
    EXPECT_EQ(carried, page.find("<script type=\"application/json\" id=\"kelvoro-earlier\""));
    EXPECT_EQ(page.find("<script", carried + 1), std::string::npos);

    const std::map<std::string, PlayerRatings> before = PlayersOf(loaded);
    const std::map<std::string, PlayerRatings> after = PlayersOf(saved);
    const std::string draft = Section(page, "ドラフト会議");
    const std::string leaving = Section(page, "選手の退団");
    const std::string trades = Section(page, "トレード");
    int rookies = 0;
    int leavers = 0;
    int moved = 0;
    for (const auto& [name, player] : after) {
        if (before.count(name) == 0) {
            ++rookies;
            EXPECT_TRUE(NamesCell(draft, name)) << name;
            EXPECT_TRUE(NamesCell(leaving, name)) << name;
        } else if (before.at(name).team != player.team) {
            ++moved;
            EXPECT_TRUE(NamesCell(trades, name)) << name;
        }
    }
    for (const auto& [name, player] : before) {
        if (after.count(name) == 0) {
            ++leavers;
            EXPECT_TRUE(NamesCell(leaving, name)) << name;
        }
    }
    EXPECT_EQ(rookies, 24);
    EXPECT_EQ(leavers, 24);
    EXPECT_EQ(moved, 4);  // two trades

    // The raises of the camp and of the reading, applied to the league as read, give the league
    // as saved: a rookie starts from his ratings as drafted.
    std::map<std::string, PlayerRatings> expected = before;
    for (const RookieFielder& rookie : game.draft.rookieFielders) {
        PlayerRatings& player = expected[rookie.player.name];
        for (int column = 5; column <= 17; ++column) {
            player.ratings[column] = FielderColumn(rookie.player, column);
        }
    }
    for (const RookiePitcher& rookie : game.draft.rookiePitchers) {
        PlayerRatings& player = expected[rookie.player.name];
        player.pitcher = true;
        for (int column = 5; column <= 10; ++column) {
            player.ratings[column] = PitcherColumn(rookie.player, column);
        }
    }
    std::vector<Raise> raises = RaisesIn(Section(page, "読み込み時の調整"));
    const std::vector<Raise> camp = RaisesIn(Section(page, "キャンプ"));
    EXPECT_FALSE(raises.empty());
    raises.insert(raises.end(), camp.begin(), camp.end());
    // The commanded team's three points come first, in a group of their own.
    const std::string usersCamp =
        Between(Section(page, "キャンプ"), "<tbody class=\"group\">", "<tr", "</tbody>");
    EXPECT_NE(usersCamp.find(">選んだ項目</td>"), std::string::npos);
    EXPECT_EQ(RaisesIn(usersCamp).size(), 3u);
    for (const Raise& raise : raises) {
        ASSERT_EQ(expected.count(raise.player), 1u) << raise.player;
        PlayerRatings& player = expected[raise.player];
        int column = 0;
        for (const auto& [recordColumn, letter] : player.ratings) {
            if (TitleOfRecordColumn(player.pitcher, recordColumn) == raise.item) {
                column = recordColumn;
            }
        }
        ASSERT_NE(column, 0) << raise.player << " " << raise.item;
        EXPECT_EQ(player.ratings[column], raise.before) << raise.player << " " << raise.item;
        player.ratings[column] = raise.after;
    }
    for (const auto& [name, player] : after) {
        EXPECT_EQ(expected.at(name).ratings, player.ratings) << name;
    }

    // Each team's totals as read and as saved, with its rank among the twelve in both.
    const std::string strengths = Section(page, "チームの力");
    const auto totals = [](const League& teams, int (*total)(const TeamRecord&)) {
        std::vector<int> values;
        for (const TeamRecord& team : teams) {
            values.push_back(total(team));
        }
        return values;
    };
    const std::vector<int> columns[] = {
        totals(loaded, TeamFielderStrength), totals(saved, TeamFielderStrength),
        totals(loaded, TeamPitcherStrength), totals(saved, TeamPitcherStrength)};
    const auto rank = [](const std::vector<int>& values, int t) {
        return 1 + std::count_if(values.begin(), values.end(), [&](int other) {
                   return other > values[static_cast<std::size_t>(t - 1)];
               });
    };
    const std::vector<Cells> rows = Rows(Between(strengths, "<table", "<tbody", "</tbody>"));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kTeamCount) + 1);
    for (int t = 1; t <= kTeamCount; ++t) {
        Cells row = {HtmlEscaped(saved[t].name)};
        for (const int kind : {0, 2}) {
            const int read = columns[kind][static_cast<std::size_t>(t - 1)];
            const int written = columns[kind + 1][static_cast<std::size_t>(t - 1)];
            row.push_back(std::to_string(read));
            row.push_back(std::to_string(written));
            row.push_back((written > read ? "+" : "") + std::to_string(written - read));
            row.push_back(std::to_string(rank(columns[kind], t)) + "位 → " +
                          std::to_string(rank(columns[kind + 1], t)) + "位");
        }
        EXPECT_EQ(rows[static_cast<std::size_t>(t - 1)], row);
    }
    EXPECT_EQ(rows.back().front(), "リーグ平均");
}

// Names come from the player's file: the page shows them as text, never as markup.
TEST(OffSeasonReportTest, EscapesTheLeaguesTexts) {
    League teams = UniformLeague();
    teams[2].name = "<script>alert('x')</script>";
    teams[2].manager.name = "A&B";
    teams[2].fielders[1].name = "\"引用\"";
    OffSeasonLog log = StartOffSeasonLog(teams, {});
    log.saved = {"league.txt", Sha256Hex("league")};
    log.raises.push_back({2, false, teams[2].fielders[1].name, RecordColumnOf(&FielderRecord::arm),
                          "C", "B", RaiseCause::UsersCamp});
    const std::string page = OffSeasonReportHtml(teams, 2, log);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    // The ends of the record and of the seasons it carries, and no other.
    const std::size_t recordEnd = page.find("</script>");
    EXPECT_EQ(page.find("</script>", recordEnd + 1), page.rfind("</script>"));
    EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("\\u003cscript\\u003ealert('x')\\u003c/script\\u003e"),
              std::string::npos);  // in the record
    EXPECT_NE(page.find("A&amp;B"), std::string::npos);
    EXPECT_NE(page.find("<td>&quot;引用&quot;</td><td>肩</td><td>C → B</td>"), std::string::npos);
    // The record gives the names back as they were.
    const PageRecord record = RecordOfPage(page);
    ASSERT_EQ(record.state, PageRecord::State::Valid);
    EXPECT_EQ(record.record.teams[2].name, teams[2].name);
    ASSERT_EQ(record.record.raises.size(), 1u);
    EXPECT_EQ(record.record.raises[0].player, "\"引用\"");
}

// Control characters in a name are shown as marks, never raw: NUL and ESC would hide text, the
// marks of the text's direction turn the text around them.
TEST(OffSeasonReportTest, ShowsControlCharactersAsMarks) {
    League teams = UniformLeague();
    using namespace std::string_literals;
    teams[2].name = "夜\0明\x1b[31m\u202E逆\u2066\u200F\u061C\u0085\x7F"s;
    OffSeasonLog log = StartOffSeasonLog(teams, {});
    log.saved = {"league.txt", Sha256Hex("league")};
    const std::string page = OffSeasonReportHtml(teams, 2, log);
    EXPECT_NE(
        page.find("夜[U+0000]明[U+001B][31m[U+202E]逆[U+2066][U+200F][U+061C][U+0085][U+007F]"),
        std::string::npos);
    const std::string body = page.substr(0, page.find("<script"));
    for (const std::string& raw :
         {std::string(1, '\0'), std::string("\x1b"), std::string("\u202E"), std::string("\u2066"),
          std::string("\u200F"), std::string("\x7F")}) {
        EXPECT_EQ(body.find(raw), std::string::npos);
    }
    EXPECT_EQ(RecordOfPage(page).record.teams[2].name, teams[2].name);  // the record keeps it
}

// The league's average of the strength totals is rounded to one decimal, not cut: a league
// whose fielders' totals average x.x5 or more shows the tenth above.
TEST(OffSeasonReportTest, TheLeagueAverageIsRounded) {
    League teams = UniformLeague();
    const auto sum = [&teams] {
        int total = 0;
        for (const TeamRecord& team : teams) {
            total += TeamFielderStrength(team);
        }
        return total;
    };
    // Stronger fielders one by one until the average's hundredths are 5 or more.
    for (int t = 1; (sum() * 10) % kTeamCount < kTeamCount / 2; ++t) {
        teams[t].fielders[1].power = "A";
    }
    OffSeasonLog log = StartOffSeasonLog(teams, {});
    log.saved = {"league.txt", Sha256Hex("league")};
    const std::string page = OffSeasonReportHtml(teams, 1, log);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f", std::round(sum() * 10.0 / kTeamCount) / 10);
    const std::vector<Cells> rows =
        Rows(Between(Section(page, "チームの力"), "<table", "<tbody", "</tbody>"));
    ASSERT_FALSE(rows.empty());
    ASSERT_GE(rows.back().size(), 3u);
    EXPECT_EQ(rows.back()[0], "リーグ平均");
    EXPECT_EQ(rows.back()[1], expected);
    EXPECT_EQ(rows.back()[2], expected);
}

// The commanded team's band in the chart of the teams' strength lies behind its own row, the
// row whose name is bold.
TEST(OffSeasonReportTest, TheCommandedTeamsBandIsOnItsRow) {
    const League teams = UniformLeague();
    for (const int user : {1, 7, kTeamCount}) {
        OffSeasonLog log = StartOffSeasonLog(teams, {});
        log.saved = {"league.txt", Sha256Hex("league")};
        const std::string page = OffSeasonReportHtml(teams, user, log);
        std::smatch band;
        ASSERT_TRUE(std::regex_search(
            page, band,
            std::regex("<rect x=\"0\" y=\"([0-9.]+)\" width=\"[0-9]+\" height=\"([0-9.]+)\"")));
        std::smatch label;
        ASSERT_TRUE(
            std::regex_search(page, label,
                              std::regex("<text x=\"[0-9.]+\" y=\"([0-9.]+)\" text-anchor=\"end\" "
                                         "font-weight=\"bold\">([^<]*)</text>")));
        EXPECT_EQ(label[2].str(), TestTeamName(user));
        const double top = std::stod(band[1].str());
        const double y = std::stod(label[1].str());
        EXPECT_GT(y, top) << user;
        EXPECT_LT(y, top + std::stod(band[2].str())) << user;
    }
}

// A draft made by hand: in round 1 teams 1 and 2 (the user) name the same rookie and team 1
// wins him by lot, team 3 names one alone; team 2 takes a substitute.
struct DraftReport : ::testing::Test {
    League teams = UniformLeague();
    OffSeasonLog log = StartOffSeasonLog(teams, {});
    std::string page;

    void SetUp() override {
        log.nominations = {{1, 1, "新人甲"}, {1, 2, "新人甲"}, {1, 3, "新人乙"},
                           {2, 1, "新人丁"}, {2, 2, "新人戊"}, {2, 3, "新人己"}};
        log.lotteries = {{1, "新人甲", {1, 2}, 1}};
        log.substitutes = {{1, 2, "新人丙"}};
        const std::pair<const char*, const char*> rookies[] = {
            {"新人甲", "新人丁"}, {"新人丙", "新人戊"}, {"新人乙", "新人己"}};
        for (int t = 1; t <= 3; ++t) {
            RosterChange& change = log.rosterChanges.emplace_back();
            change.team = t;
            change.leavingFielder = teams[t].fielders[1];
            change.leavingPitcher = teams[t].pitchers[1];
            change.rookieFielder.name = rookies[t - 1].first;
            change.rookiePitcher.name = rookies[t - 1].second;
            change.fielderRound = 1;
            change.pitcherRound = 2;
        }
        page = OffSeasonReportHtml(teams, 2, log);
    }

    // The rows of the first table after the heading `heading` of the draft section.
    std::vector<Cells> TableAfter(const std::string& heading) const {
        return Rows(Between(Section(page, "ドラフト会議"), heading, "<tbody", "</table>"));
    }
};

TEST_F(DraftReport, NominationsShowWhoWonWhoLostAndWhomEachGot) {
    const std::vector<Cells> expected = {
        {"1", TestTeamName(1), "新人甲", "抽選で獲得", "新人甲"},
        {"2", TestTeamName(2), "新人甲", "抽選で外れ", "新人丙"},
        {"3", TestTeamName(3), "新人乙", "入団決定", "新人乙"},
    };
    EXPECT_EQ(TableAfter("<h3>1位指名</h3>"), expected);
    EXPECT_EQ(TableAfter("<h3>2位指名</h3>").size(), 3u);
}

TEST_F(DraftReport, TheLotteryAndTheSubstituteHaveTablesOfTheirRound) {
    const std::string round1 =
        Between(Section(page, "ドラフト会議"), "<h3>1位指名</h3>", "<h3>1位指名</h3>", "<h3>2位");
    EXPECT_EQ(TableAfter("<h4>抽選</h4>"),
              (std::vector<Cells>{{"新人甲",
                                   NameMarkup(TestTeamName(1)) + "、" + NameMarkup(TestTeamName(2)),
                                   TestTeamName(1)}}));
    EXPECT_NE(round1.find("<h4>抽選</h4>"), std::string::npos);
    EXPECT_EQ(TableAfter("<h4>代わりの選手</h4>"),
              (std::vector<Cells>{{TestTeamName(2), "新人丙"}}));
    EXPECT_NE(round1.find("<h4>代わりの選手</h4>"), std::string::npos);
    // Round 2 had neither.
    const std::string round2 = Between(Section(page, "ドラフト会議"), "<h3>2位指名</h3>",
                                       "<h3>2位指名</h3>", "<h3>入団した新人</h3>");
    EXPECT_EQ(round2.find("<h4>"), std::string::npos);
}

// The summary says how the commanded team got each rookie and who left it.
TEST_F(DraftReport, TheSummaryTellsTheCommandedTeamsOffSeason) {
    const std::string summary = Section(page, "指揮したチームのシーズンオフ");
    EXPECT_NE(summary.find("野手 " + NameMarkup("新人丙") + "（1位指名・代わりの選手・野手力 0）"),
              std::string::npos);
    EXPECT_NE(summary.find("投手 " + NameMarkup("新人戊") + "（2位指名・単独指名・投手力 1）"),
              std::string::npos);
    EXPECT_NE(summary.find("野手 " + NameMarkup(teams[2].fielders[1].name)), std::string::npos);
    // The rookies in the order drafted, whichever kind came first; the history lists them so.
    log.rosterChanges[1].fielderRound = 2;
    log.rosterChanges[1].pitcherRound = 1;
    const SeasonRecord record = SeasonRecordOf(teams, 2, log);
    ASSERT_EQ(record.rookies.size(), 2u);
    EXPECT_EQ(record.rookies[0].round, 1);
    EXPECT_EQ(record.rookies[0].name, "新人戊");
    const std::string swapped =
        Section(OffSeasonReportHtml(teams, 2, log), "指揮したチームのシーズンオフ");
    EXPECT_LT(swapped.find("（1位指名"), swapped.find("（2位指名"));
    log.rosterChanges[1].fielderRound = 1;
    log.rosterChanges[1].pitcherRound = 2;
    const std::string team1 = OffSeasonReportHtml(teams, 1, log);
    EXPECT_NE(Section(team1, "指揮したチームのシーズンオフ")
                  .find("野手 " + NameMarkup("新人甲") + "（1位指名・抽選で獲得"),
              std::string::npos);
}

}  // namespace
