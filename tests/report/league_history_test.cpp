// The history of a league from the reports of one folder: chained by the hashes of the leagues
// each season read and saved whatever the files are called, other leagues left out, a season
// whose report is gone told by the later report that carried it, and a missing or edited report
// said where the chain breaks.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <regex>
#include <utility>
#include <vector>

#include "data/sha256.h"
#include "data/utf8_path.h"
#include "report/league_history.h"
#include "report/off_season_report.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

std::string Hash(int n) {
    return Sha256Hex("league " + std::to_string(n));
}

struct HistoryFolder : ::testing::Test {
    ScratchFolder folder;

    // Writes the report of a season that read league `read` and saved league `saved`.
    void WriteReport(const std::string& fileName, int season, int read, int saved,
                     const League& teams = UniformLeague(),
                     std::vector<SeasonRecord> earlier = {}) const {
        OffSeasonLog log = StartOffSeasonLog(teams, {"league.txt", Hash(read)});
        log.saved = {"league.txt", Hash(saved)};
        log.season = season;
        WriteBytes(folder.path() / PathFromUtf8(fileName),
                   OffSeasonReportHtml(teams, 6, log, std::move(earlier)));
    }

    // Writes the report of a season as the save does: numbered on from the chain of the league
    // read, and carrying its seasons. Team 1 is named after the league saved, so that each
    // season's record tells which it is.
    void SaveSeason(const std::string& fileName, int read, int saved) const {
        League teams = UniformLeague();
        teams[1].name = "球団" + std::to_string(saved);
        const SeasonChain before = Chain(read);
        WriteReport(fileName, before.NextNumber(), read, saved, teams, EarlierSeasonsOf(before));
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
            names.push_back(
                std::to_string(season.number) + " " +
                (season.reportName.empty() ? "(by " + season.carriedBy + ")" : season.reportName));
        }
        return names;
    }
};

TEST_F(HistoryFolder, ChainsTheSeasonsByTheLeaguesTheyReadAndSaved) {
    WriteReport("first.txt.report.html", 1, 0, 1);
    WriteReport("renamed later.report.html", 2, 1, 2);
    WriteReport("third.txt.report.html", 3, 2, 3);
    WriteReport("other league.txt.report.html", 1, 50, 51);
    WriteReport("first.txt.report.html.bak", 1, 9, 0);  // a backup is no report
    WriteBytes(folder / "notes.report.html", "<p>a page of the player's own</p>");

    const SeasonChain chain = Chain(3);
    EXPECT_EQ(Names(chain),
              (std::vector<std::string>{"1 first.txt.report.html", "2 renamed later.report.html",
                                        "3 third.txt.report.html"}));
    EXPECT_FALSE(chain.broken);
    EXPECT_TRUE(chain.damaged.empty());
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
    EXPECT_TRUE(chain.altered.empty());
    EXPECT_NE(LeagueHistoryHtml(chain).find("2年目の記録（"), std::string::npos);
}

TEST_F(HistoryFolder, AnEditedReportEndsTheChainAndIsNamed) {
    WriteReport("first.txt.report.html", 1, 0, 1);
    WriteReport("second.txt.report.html", 2, 1, 2);
    WriteReport("third.txt.report.html", 3, 2, 3);
    std::string edited = ReadBytes(folder / "second.txt.report.html");
    edited.replace(edited.find("シーズンオフの記録"), 3, "ｼｰｽﾞﾝ");
    WriteBytes(folder / "second.txt.report.html", edited);

    const SeasonChain chain = Chain(3);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"3 third.txt.report.html"}));
    EXPECT_TRUE(chain.broken);
    EXPECT_EQ(chain.altered, "second.txt.report.html");
    EXPECT_EQ(chain.damaged, (std::vector<std::string>{"second.txt.report.html"}));
    const std::string page = LeagueHistoryHtml(chain);
    EXPECT_NE(page.find("second.txt.report.html は、保存したときから書き換えられている"),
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
    // Two charts, a line for each team, the commanded one (team 6) drawn last over the others.
    const std::regex line("<polyline points=\"([^\"]*)\"[^>]*stroke-width=\"([0-9.]+)\"");
    std::vector<std::string> widths;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), line);
         match != std::sregex_iterator(); ++match) {
        widths.push_back((*match)[2]);
        EXPECT_EQ(std::count((*match)[1].first, (*match)[1].second, ','), 3) << "3 points";
    }
    ASSERT_EQ(widths.size(), 2u * kTeamCount);
    EXPECT_EQ(widths[kTeamCount - 1], "3");
    EXPECT_EQ(std::count(widths.begin(), widths.end(), "3"), 2);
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
    EXPECT_EQ(page.find("<a href=\"league.txt.report.html\">"),
              page.rfind("<a href=\"league.txt.report.html\">"));  // one link, to the newest
    EXPECT_EQ(page.find("class=\"break\""), std::string::npos);
}

// The folder's reports first: a season whose report is missing is told by the report after it,
// and the chain goes on to the folder's report of the season before.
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

// What an edited report carried proves nothing either: the chain breaks there, though a later
// report carries the seasons before it.
TEST_F(HistoryFolder, AnEditedReportBreaksTheChainThoughALaterOneCarriesIt) {
    SaveSeasons({"a.report.html", "b.report.html", "c.report.html", "d.report.html"});
    std::string edited = ReadBytes(folder / "c.report.html");
    edited.replace(edited.find("シーズンオフの記録"), 3, "ｼｰｽﾞﾝ");
    WriteBytes(folder / "c.report.html", edited);

    const SeasonChain chain = Chain(4);
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"4 d.report.html"}));
    EXPECT_TRUE(chain.broken);
    EXPECT_EQ(chain.altered, "c.report.html");
    EXPECT_NE(LeagueHistoryHtml(chain).find("c.report.html は、保存したときから書き換えられている"),
              std::string::npos);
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
