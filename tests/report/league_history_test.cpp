// The history of a league from the reports of one folder: chained by the hashes of the leagues
// each season read and saved whatever the files are called, other leagues left out, a season
// whose report is gone told by the later report that carried it, and a missing or edited report
// said where the chain breaks.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "data/sha256.h"
#include "data/utf8_path.h"
#include "file_text.h"
#include "report/league_history.h"
#include "report/off_season_report.h"
#include "report/roster_match.h"
#include "report/svg_chart.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

std::string Hash(int n) {
    return Sha256Hex("league " + std::to_string(n));
}

struct HistoryFolder : ::testing::Test {
    ScratchFolder folder;

    // Writes the report of a season that read league `read` and saved league `saved`, joined
    // to the season before by the file.
    void WriteReport(const std::string& fileName, int season, int read, int saved,
                     const League& teams = UniformLeague()) const {
        OffSeasonLog log = StartOffSeasonLog(teams, {"league.txt", Hash(read)});
        log.saved = {"league.txt", Hash(saved)};
        log.season = season;
        log.continues = season > 1 ? Hash(read) : "";
        log.joined.how = season > 1 ? SeasonJoin::How::SameFile : SeasonJoin::How::First;
        WriteBytes(folder.path() / PathFromUtf8(fileName), OffSeasonReportHtml(teams, 6, log));
    }

    // Writes the report of a season as the save does: numbered on from the season its league
    // continues, and carrying the seasons before. Team 1 is named after the league saved, so
    // that each season's record tells which it is.
    void SaveSeason(const std::string& fileName, int read, int saved,
                    const std::string& readName = "league.txt") const {
        League teams = UniformLeague();
        teams[1].name = "球団" + std::to_string(saved);
        OffSeasonLog log = StartOffSeasonLog(teams, {readName, Hash(read)});
        const Continuation before =
            ContinuationOf(ReportsIn(folder.path().string()).reports, log.read, log.readRoster);
        log.saved = {"league.txt", Hash(saved)};
        log.season = before.chain.NextNumber();
        log.continues = before.continues;
        log.joined = before.joined;
        WriteBytes(folder.path() / PathFromUtf8(fileName),
                   OffSeasonReportHtml(teams, 6, log, EarlierSeasonsOf(before.chain)));
    }

    // Season k read league k - 1 and saved league k, its report under the k-th name.
    void SaveSeasons(const std::vector<std::string>& fileNames) const {
        for (std::size_t k = 1; k <= fileNames.size(); ++k) {
            SaveSeason(fileNames[k - 1], static_cast<int>(k) - 1, static_cast<int>(k));
        }
    }

    SeasonChain Chain(int saved) const {
        return ChainEndingAt(folder.path().string(), Hash(saved));
    }

    // Each season's record by the league it saved, as SaveSeason names team 1.
    static std::vector<std::string> SavedLeagues(const SeasonChain& chain) {
        std::vector<std::string> leagues;
        for (const ChainedSeason& season : chain.seasons) {
            leagues.push_back(season.record.teams[1].name);
        }
        return leagues;
    }

    static std::vector<std::string> Names(const SeasonChain& chain) {
        std::vector<std::string> names;
        for (const ChainedSeason& season : chain.seasons) {
            // A season known only from a later report: "2 (by later.report.html)".
            names.push_back(std::to_string(season.number) + " " +
                            (season.reports.empty() ? "(by " + season.carriedBy + ")"
                                                    : season.reports.front()));
        }
        return names;
    }
};

TEST_F(HistoryFolder, ChainsTheSeasonsByTheLeaguesTheyReadAndSaved) {
    WriteReport("first.txt.report.html", 1, 0, 1);
    WriteReport("renamed later.report.html", 2, 1, 2);
    WriteReport("third.txt.report.html", 3, 2, 3);
    WriteReport("other league.txt.report.html", 1, 50, 51);
    WriteReport("first.txt.report.html.bak", 1, 9, 8);  // the report the first one replaced
    WriteBytes(folder / "notes.report.html", "<p>a page of the player's own</p>");
    std::filesystem::create_directory(folder / "a folder.report.html");

    const SeasonChain chain = Chain(3);
    EXPECT_EQ(Names(chain),
              (std::vector<std::string>{"1 first.txt.report.html", "2 renamed later.report.html",
                                        "3 third.txt.report.html"}));
    EXPECT_FALSE(chain.broken);
    ASSERT_EQ(chain.unused.size(), 3u);
    EXPECT_EQ(chain.unused[0].name, "first.txt.report.html.bak");
    EXPECT_EQ(chain.unused[1].name, "notes.report.html");
    EXPECT_EQ(chain.unused[1].why, UnusedReport::Why::NoRecord);
    EXPECT_EQ(chain.unused[2].name, "other league.txt.report.html");
    EXPECT_EQ(chain.unused[2].why, UnusedReport::Why::OtherLeague);
    // Every file named like a report that the history did not use is named with the reason.
    const std::string page = LeagueHistoryHtml(chain);
    EXPECT_NE(
        page.find("別のリーグか別の歴史のものなので使っていません: first.txt.report.html.bak、"
                  "other league.txt.report.html"),
        std::string::npos);
    EXPECT_NE(
        page.find("ファイル a folder.report.html は、ファイルではない（フォルダーやパイプなど）"
                  "ため読んでいません。"),
        std::string::npos);
    EXPECT_EQ(chain.NextNumber(), 4);
    EXPECT_EQ(Names(Chain(2)).size(), 2u);
    EXPECT_EQ(Names(Chain(51)), (std::vector<std::string>{"1 other league.txt.report.html"}));
    EXPECT_TRUE(Chain(4).seasons.empty());
    EXPECT_EQ(Chain(4).NextNumber(), 1);
}

TEST_F(HistoryFolder, AMissingReportEndsTheChainThere) {
    WriteReport("first.txt.report.html", 1, 0, 1);
    WriteReport("third.txt.report.html", 3, 2, 3);
    const SeasonChain chain = Chain(3);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"3 third.txt.report.html"}));
    EXPECT_TRUE(chain.broken);
    EXPECT_NE(LeagueHistoryHtml(chain).find("2年目の記録（"), std::string::npos);
}

// Only the first season's report gone: the history says it cannot go back to 1年目.
TEST_F(HistoryFolder, AMissingFirstReportIsABreakToo) {
    WriteReport("second.txt.report.html", 2, 1, 2);
    WriteReport("third.txt.report.html", 3, 2, 3);
    const SeasonChain chain = Chain(3);
    EXPECT_EQ(Names(chain),
              (std::vector<std::string>{"2 second.txt.report.html", "3 third.txt.report.html"}));
    EXPECT_TRUE(chain.broken);
    EXPECT_NE(
        LeagueHistoryHtml(chain).find("1年目の記録（その年に保存したリーグの .report.html）がこ"
                                      "のフォルダーになく"),
        std::string::npos);
}

// The page edited around its record (an editor, a sync tool) keeps its season; the history
// says so. An edited record counts as no report: the chain goes on as if it were deleted.
TEST_F(HistoryFolder, AnEditedPageKeepsItsSeasonAndAnEditedRecordCostsNoMoreThanDeleting) {
    SaveSeasons({"a.report.html", "b.report.html", "c.report.html", "d.report.html"});
    std::string page = ReadBytes(folder / "d.report.html");
    WriteBytes(folder / "d.report.html", page + "\n");
    std::string edited = ReadBytes(folder / "b.report.html");
    edited.replace(edited.find("シーズンオフの記録"), 3, "ｼｰｽﾞﾝ");
    WriteBytes(folder / "b.report.html", edited);

    SeasonChain chain = Chain(4);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"1 a.report.html", "2 b.report.html",
                                                      "3 c.report.html", "4 d.report.html"}));
    EXPECT_EQ(chain.pagesEdited, (std::vector<std::string>{"b.report.html", "d.report.html"}));
    EXPECT_NE(LeagueHistoryHtml(chain).find("ページが書き換えられていますが、シーズンの記録は保存"
                                            "したときのままなので使いました: b.report.html、"
                                            "d.report.html"),
              std::string::npos);

    std::string record = ReadBytes(folder / "c.report.html");
    record.replace(record.find("\"userTeam\": 6"), 13, "\"userTeam\": 5");
    WriteBytes(folder / "c.report.html", record);
    chain = Chain(4);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"1 a.report.html", "2 b.report.html",
                                                      "3 (by d.report.html)", "4 d.report.html"}));
    EXPECT_FALSE(chain.broken);
    ASSERT_EQ(chain.unused.size(), 1u);
    EXPECT_EQ(chain.unused[0].name, "c.report.html");
    EXPECT_EQ(chain.unused[0].why, UnusedReport::Why::Edited);
    EXPECT_NE(
        LeagueHistoryHtml(chain).find("記録が保存したときから書き換えられているため使えません: "
                                      "c.report.html"),
        std::string::npos);
}

// Records edited into a ring (each season read what the other saved) end after one round.
TEST_F(HistoryFolder, ARingOfReportsEnds) {
    WriteReport("a.report.html", 1, 2, 1);
    WriteReport("b.report.html", 2, 1, 2);
    EXPECT_EQ(Chain(2).seasons.size(), 2u);
}

// A copy of a report beside it (kelvoro-autoplay --report) stands for the same season: the
// report named after its league is the one linked.
TEST_F(HistoryFolder, OfTwoReportsOfOneSeasonTheOneNamedAfterItsLeagueCounts) {
    WriteReport("a copy.report.html", 1, 0, 1);
    WriteReport("league.txt.report.html", 1, 0, 1);
    WriteReport("z copy.report.html", 1, 0, 1);
    EXPECT_EQ(Names(Chain(1)), (std::vector<std::string>{"1 league.txt.report.html"}));
}

TEST_F(HistoryFolder, ThePageLinksEverySeasonAndDrawsEveryTeam) {
    WriteReport("第1年 #1.report.html", 1, 0, 1);
    WriteReport("second.txt.report.html", 2, 1, 2);
    const std::string page = LeagueHistoryHtml(Chain(2));
    EXPECT_NE(page.find("<a href=\"%E7%AC%AC1%E5%B9%B4%20%231.report.html\">"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"second.txt.report.html\">"), std::string::npos);
    // Three charts (fielders, pitchers, ranks), a line for each team, the commanded one (team
    // 6) drawn last over the others; each rival in a colour and a dash of its own, so that the
    // lines are told apart in colour and printed in grey.
    const std::regex line(
        "<polyline points=\"([^\"]*)\" fill=\"none\" stroke=\"(#[0-9a-f]+)\""
        "( stroke-dasharray=\"[0-9 ]+\")? stroke-width=\"([0-9.]+)\"");
    std::vector<std::string> widths;
    std::set<std::string> colours;
    std::set<std::string> dashes;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), line);
         match != std::sregex_iterator(); ++match) {
        widths.push_back((*match)[4]);
        if (widths.size() < kTeamCount) {
            colours.insert((*match)[2]);
            dashes.insert((*match)[3]);
        }
        EXPECT_EQ(std::count((*match)[1].first, (*match)[1].second, ','), 3) << "3 points";
    }
    ASSERT_EQ(widths.size(), 3u * kTeamCount);
    for (const std::size_t last : {kTeamCount - 1, 2 * kTeamCount - 1, 3 * kTeamCount - 1}) {
        EXPECT_EQ(widths[last], "3");
    }
    EXPECT_EQ(std::count(widths.begin(), widths.end(), "3"), 3);
    EXPECT_EQ(colours.size(), kTeamCount - 1u);
    EXPECT_EQ(dashes.size(), kTeamCount - 1u);
    EXPECT_NE(page.find(">12位</text>"), std::string::npos);  // the rank chart's lowest rank
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("class=\"break\""), std::string::npos);
}

// Saved over one name, each report replaces the one before: the newest alone tells every season.
TEST_F(HistoryFolder, ReportsSavedOverOneNameKeepEverySeason) {
    SaveSeasons(std::vector<std::string>(10, "league.txt.report.html"));
    const SeasonChain chain = Chain(10);
    std::vector<std::string> names;
    std::vector<std::string> leagues;
    for (int season = 1; season <= 9; ++season) {
        names.push_back(std::to_string(season) + " (by league.txt.report.html)");
        leagues.push_back("球団" + std::to_string(season));
    }
    names.push_back("10 league.txt.report.html");
    leagues.push_back("球団10");
    EXPECT_EQ(Names(chain), names);
    EXPECT_EQ(SavedLeagues(chain), leagues);
    EXPECT_FALSE(chain.broken);
    EXPECT_EQ(chain.NextNumber(), 11);

    const std::string page = LeagueHistoryHtml(chain);
    EXPECT_NE(page.find("1年目から10年目までの 10 シーズン（うち 9 シーズンは後の年の記録から）"),
              std::string::npos);
    const std::regex note(
        "ページなし: 10年目の <span class=\"name\">league.txt.report.html</span> "
        "に残っていた記録");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(page.begin(), page.end(), note), std::sregex_iterator()),
        9);
    // Links to the newest only: in the latest season first, and in the seasons, the latest first.
    const std::regex link("<a href=\"league.txt.report.html\">");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(page.begin(), page.end(), link), std::sregex_iterator()),
        2);
    const std::string seasons = page.substr(page.find("id=\"seasons\""));
    EXPECT_LT(seasons.find(">10年目<"), seasons.find(">9年目<"));
    EXPECT_LT(seasons.find(">2年目<"), seasons.find(">1年目<"));
    EXPECT_EQ(page.find("class=\"break\""), std::string::npos);
}

// The folder's reports first: a season whose report is missing is told by the report after it,
// and the chain goes on to the folder's report of the season before.
// A save finds the reports of the seasons before as the newest report's save found them, and takes
// them from it unread while their files are as they were: whatever was changed since, the chain
// is the one reading every report gives.
TEST_F(HistoryFolder, ReportsAsTheNewestFoundThemAreTakenFromItAsReadingThemWouldTellThem) {
    const auto name = [](int k) { return "season-" + std::to_string(k) + ".txt"; };
    const auto save = [&](int k) {
        League teams = UniformLeague();
        teams[1].name = "球団" + std::to_string(k);
        OffSeasonLog log = StartOffSeasonLog(teams, {name(k - 1), Hash(k - 1)});
        const FolderReports found = ReportsIn(folder.path().string(), log.read);
        const Continuation before = ContinuationOf(found.reports, log.read, log.readRoster);
        log.saved = {name(k), Hash(k)};
        log.season = before.chain.NextNumber();
        log.continues = before.continues;
        log.joined = before.joined;
        WriteBytes(folder / ReportPathFor(name(k)),
                   OffSeasonReportHtml(teams, 6, log, EarlierSeasonsOf(before.chain),
                                       KnownReportsOf(before.chain, found.reports)));
    };
    const auto edit = [&](int k, std::string_view from, std::string_view to) {
        std::string page = ReadBytes(folder / ReportPathFor(name(k)));
        page.replace(page.find(from), from.size(), to);
        WriteBytes(folder / ReportPathFor(name(k)), page);
    };
    for (int k = 1; k <= 4; ++k) {
        save(k);
    }
    edit(2, "シーズンオフの記録", "ｼｰｽﾞﾝ");  // as the newest's save found it
    // Saved a while before the newest, as a player's seasons are: its save finds them settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    save(5);

    const auto unused = [](const SeasonChain& chain) {
        std::vector<std::string> said;
        for (const UnusedReport& report : chain.unused) {
            said.push_back(report.name + ":" + std::to_string(static_cast<int>(report.why)));
        }
        return said;
    };
    const LeagueFileStamp read{name(5), Hash(5)};
    const auto sameAsReadingAll = [&](const std::string& after) {
        const FolderReports taken = ReportsIn(folder.path().string(), read);
        const SeasonChain chain = ChainOf(taken.reports, Hash(5));
        const SeasonChain all = ChainOf(ReportsIn(folder.path().string()).reports, Hash(5));
        EXPECT_EQ(Names(chain), Names(all)) << after;
        EXPECT_EQ(SavedLeagues(chain), SavedLeagues(all)) << after;
        EXPECT_EQ(chain.broken, all.broken) << after;
        EXPECT_EQ(chain.pagesEdited, all.pagesEdited) << after;
        EXPECT_EQ(unused(chain), unused(all)) << after;
        return taken;
    };
    const FolderReports taken = sameAsReadingAll("nothing changed");
    // Taken from the seasons the newest carries, not read: a report read brings its players.
    for (const FolderReport& report : taken.reports) {
        EXPECT_EQ(report.page.record.roster.empty(), report.name != ReportPathFor(name(5)))
            << report.name;
    }
    EXPECT_EQ(ChainOf(taken.reports, Hash(5)).pagesEdited,
              (std::vector<std::string>{ReportPathFor(name(2))}));
    edit(3, "シーズンオフの記録", "ｼｰｽﾞﾝ");
    sameAsReadingAll("a page edited");
    EXPECT_EQ(ChainOf(ReportsIn(folder.path().string(), read).reports, Hash(5)).pagesEdited,
              (std::vector<std::string>{ReportPathFor(name(2)), ReportPathFor(name(3))}));
    edit(2, "\"userTeam\": 6", "\"userTeam\": 5");
    sameAsReadingAll("a record edited");
    std::filesystem::copy_file(folder / ReportPathFor(name(4)), folder / "copy");
    std::filesystem::rename(folder / "copy", folder / ReportPathFor(name(4)));
    sameAsReadingAll("a report replaced by its copy");
    std::filesystem::remove(folder / ReportPathFor(name(1)));
    sameAsReadingAll("a report removed");
    edit(5, "シーズンオフの記録", "ｼｰｽﾞﾝ");
    sameAsReadingAll("the newest page edited");
}

TEST_F(HistoryFolder, AMissingReportIsFilledFromALaterOne) {
    SaveSeasons({"a.report.html", "b.report.html", "c.report.html", "d.report.html"});
    std::filesystem::remove(folder / "b.report.html");
    const SeasonChain chain = Chain(4);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"1 a.report.html", "2 (by c.report.html)",
                                                      "3 c.report.html", "4 d.report.html"}));
    EXPECT_EQ(SavedLeagues(chain), (std::vector<std::string>{"球団1", "球団2", "球団3", "球団4"}));
    EXPECT_FALSE(chain.broken);
    const std::string page = LeagueHistoryHtml(chain);
    for (const char* link : {"a.report.html", "c.report.html", "d.report.html"}) {
        EXPECT_NE(page.find("<a href=\"" + std::string(link) + "\">"), std::string::npos) << link;
    }
    EXPECT_NE(page.find("ページなし: 3年目の"), std::string::npos);
    EXPECT_EQ(page.find("b.report.html"), std::string::npos);
}

// A report in the folder and the record a later report carries of the same season: the report
// is taken, and linked, when it read the league the carried record says the season read; one
// that read another league would splice another history in, so the carried record is taken and
// the page names the report.
TEST_F(HistoryFolder, OfAReportAndACarriedRecordTheReportCountsWhereItsChainHolds) {
    SaveSeasons({"a.report.html", "b.report.html", "c.report.html"});

    WriteReport("b.report.html", 2, 1, 2);  // the same links, written again with other contents
    EXPECT_EQ(Names(Chain(3)),
              (std::vector<std::string>{"1 a.report.html", "2 b.report.html", "3 c.report.html"}));
    EXPECT_EQ(Chain(3).seasons[1].record.teams[1].name, TestTeamName(1));

    WriteReport("b.report.html", 2, 7, 2);  // saved the same league from another one
    const SeasonChain chain = Chain(3);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"1 a.report.html", "2 (by c.report.html)",
                                                      "3 c.report.html"}));
    EXPECT_EQ(SavedLeagues(chain), (std::vector<std::string>{"球団1", "球団2", "球団3"}));
    EXPECT_EQ(chain.disagreeing, (std::vector<std::string>{"b.report.html"}));
    EXPECT_FALSE(chain.broken);
    EXPECT_NE(
        LeagueHistoryHtml(chain).find("食い違うため、後の年の記録に残っていた内容を使いました: "
                                      "b.report.html"),
        std::string::npos);
}

// A record carries at most the newest kMostEarlierSeasons seasons, numbered as the chain is.
TEST(EarlierSeasons, AreTheNewestOfTheChainNumberedAsItIs) {
    SeasonChain chain;
    for (int number = 5; number < 5 + static_cast<int>(kMostEarlierSeasons) + 2; ++number) {
        ChainedSeason season;
        season.record.season = 1;  // as saved when the reports before it were not at hand
        season.number = number;
        chain.seasons.push_back(season);
    }
    const std::vector<SeasonRecord> earlier = EarlierSeasonsOf(chain);
    ASSERT_EQ(earlier.size(), kMostEarlierSeasons);
    EXPECT_EQ(earlier.front().season, 7);
    EXPECT_EQ(earlier.back().season, chain.seasons.back().number);
}

}  // namespace

// The rule's edges: a few players new keep the league; an off-season's two rookies on every
// team, or one team mostly changed, do not; nor do the same players under other team names.
TEST(RosterMatch, TellsTheBaseballGamesChangesFromAnOffSeasons) {
    const LeagueRoster saved = RosterOf(UniformLeague());
    const struct {
        const char* what;
        int newPlayers;  // spread one a team from team 1 on
        int newOfTeamOne;
        bool renamedTeam;
        bool continues;
    } cases[] = {
        {"the same players", 0, 0, false, true},
        {"twelve new players", 12, 0, false, true},
        {"thirteen new players", 13, 0, false, false},
        {"two rookies on every team", 24, 0, false, false},
        {"team 1 with seven new", 0, 7, false, true},
        {"team 1 with eight new", 0, 8, false, false},
        {"a team renamed", 0, 0, true, false},
    };
    for (const auto& c : cases) {
        LeagueRoster read = saved;
        for (int i = 0; i < c.newPlayers; ++i) {
            read[static_cast<std::size_t>(i % kTeamCount)]
                .players[static_cast<std::size_t>(i / kTeamCount)] = "新人" + std::to_string(i);
        }
        for (int i = 0; i < c.newOfTeamOne; ++i) {
            read[0].players[static_cast<std::size_t>(i)] = "新人" + std::to_string(i);
        }
        if (c.renamedTeam) {
            read[3].name = "別の球団";
        }
        read[5].players[3] = " " + read[5].players[3] + "\u3000";  // spaces the game may pad
        EXPECT_EQ(Continues(MatchOf(read, saved)), c.continues) << c.what;
    }
}

// A history at the highest number a record may have begins anew, so that the next report stays
// readable to its own reader, and says why.
TEST_F(HistoryFolder, AHistoryAtTheMostSeasonsBeginsAnew) {
    WriteReport("last.report.html", kMostSeasons, 0, 1);
    SaveSeason("next.report.html", 1, 2);
    const SeasonChain chain = Chain(2);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"1 next.report.html"}));
    EXPECT_EQ(chain.seasons.back().record.joined.how, SeasonJoin::How::TooMany);
    EXPECT_NE(LeagueHistoryHtml(chain).find("歴史が 100000 シーズンに達したため、新しい歴史を"),
              std::string::npos);
}

// The axis of the seasons names points far enough apart that no two names meet, at any number of
// seasons and any width of number, and always names the last.
TEST(LineChart, YearLabelsNeverMeet) {
    for (const int seasons : {1, 7, 40, 200, 1000}) {
        for (const int first : {1, 99990}) {
            std::vector<std::string> axis = {"開始時"};
            for (int k = first; k < first + seasons; ++k) {
                axis.push_back(std::to_string(k) + "年目");
            }
            const std::string svg =
                LineChart("野手力の推移", axis, {{"球団", std::vector<int>(axis.size(), 5)}});
            // Each name's middle and its width: a full-width character an em of 11 px, a digit
            // at most 0.6 em in a sans-serif font.
            const std::regex label(
                "<text x=\"([0-9.]+)\" y=\"246\" text-anchor=\"middle\" "
                "font-size=\"11\">([^<]*)</text>");
            std::vector<std::pair<double, std::string>> labels;
            for (auto match = std::sregex_iterator(svg.begin(), svg.end(), label);
                 match != std::sregex_iterator(); ++match) {
                labels.emplace_back(std::stod((*match)[1]), (*match)[2]);
            }
            ASSERT_FALSE(labels.empty());
            EXPECT_EQ(labels.back().second, axis.back()) << seasons;
            const auto width = [](const std::string& text) {
                const std::size_t digits = std::count_if(
                    text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
                return 11 * (0.6 * static_cast<double>(digits) +
                             static_cast<double>(text.size() - digits) / 3);
            };
            for (std::size_t i = 1; i < labels.size(); ++i) {
                EXPECT_GE(labels[i].first - labels[i - 1].first,
                          (width(labels[i].second) + width(labels[i - 1].second)) / 2)
                    << seasons << " " << labels[i - 1].second << " " << labels[i].second;
            }
        }
    }
}
