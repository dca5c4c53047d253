// The report the save writes beside the league, checked against the league as it was read and as
// it was saved: every rookie who joined, every player who left, every rating that changed and
// each team's strength totals must be in it.

#include "report/off_season_report.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "scripted_game.h"
#include "scripted_screen.h"
#include "table/list_columns.h"
#include "tool_runner.h"
#include "uniform_league.h"

namespace {

const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples";

// The part of the page under the level-2 heading with this title, up to the next one.
std::string Section(const std::string& page, const std::string& title) {
    const std::size_t start = page.find("<h2>" + title + "</h2>");
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = page.find("<h2>", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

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

// The rows of the raise tables: team, player, item, "before → after".
std::vector<Raise> RaisesIn(const std::string& html) {
    static const std::regex row(
        "<td>[^<]*</td><td>([^<]*)</td><td>([^<]*)</td><td>([^<]*) → ([^<]*)</td>");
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
    for (const char* outside : {"<script", "http", "src=", "url("}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }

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
    std::size_t chosen = 0;
    for (std::size_t at = page.find("<td>選んだ項目</td>"); at != std::string::npos;
         at = page.find("<td>選んだ項目</td>", at + 1)) {
        ++chosen;
    }
    EXPECT_EQ(chosen, 3u);  // the user's three points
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

    // Each team's totals as read and as saved.
    const std::string strengths = Section(page, "チームの力");
    for (int t = 1; t <= kTeamCount; ++t) {
        const auto number = [](int value) {
            return "<td class=\"number\">" + std::to_string(value) + "</td>";
        };
        const auto sign = [](int change) {
            return "<td class=\"number\">" + std::string(change > 0 ? "+" : "") +
                   std::to_string(change) + "</td>";
        };
        const int fielders[] = {TeamFielderStrength(loaded[t]), TeamFielderStrength(saved[t])};
        const int pitchers[] = {TeamPitcherStrength(loaded[t]), TeamPitcherStrength(saved[t])};
        const std::string row = "<td>" + HtmlEscaped(saved[t].name) + "</td>" +
                                number(fielders[0]) + number(fielders[1]) +
                                sign(fielders[1] - fielders[0]) + number(pitchers[0]) +
                                number(pitchers[1]) + sign(pitchers[1] - pitchers[0]) + "</tr>";
        EXPECT_NE(strengths.find(row), std::string::npos) << row;
    }
}

// Names come from the player's file: the page shows them as text, never as markup.
TEST(OffSeasonReportTest, EscapesTheLeaguesTexts) {
    League teams = UniformLeague();
    teams[2].name = "<script>alert('x')</script>";
    teams[2].manager.name = "A&B";
    teams[2].fielders[1].name = "\"引用\"";
    OffSeasonLog log = StartOffSeasonLog(teams);
    log.raises.push_back({2, false, teams[2].fielders[1].name, RecordColumnOf(&FielderRecord::arm),
                          "C", "B", RaiseCause::UsersCamp});
    const std::string page = OffSeasonReportHtml(teams, 2, log);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.find("A&amp;B"), std::string::npos);
    EXPECT_NE(page.find("<td>&quot;引用&quot;</td><td>肩</td><td>C → B</td>"), std::string::npos);
}

}  // namespace
