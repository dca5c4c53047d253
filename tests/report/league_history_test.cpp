// The history of a league from the reports of one folder: chained by the hashes of the leagues
// each season read and saved whatever the files are called, other leagues left out, and a
// missing or edited report said where the chain breaks.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "data/sha256.h"
#include "data/utf8_path.h"
#include "report/league_history.h"
#include "report/off_season_report.h"
#include "tool_runner.h"
#include "uniform_league.h"

namespace {

std::string Hash(int n) {
    return Sha256Hex("league " + std::to_string(n));
}

struct HistoryFolder : ::testing::Test {
    ScratchFolder folder;

    // Writes the report of a season that read league `read` and saved league `saved`.
    void WriteReport(const std::string& fileName, int season, int read, int saved) const {
        const League teams = UniformLeague();
        OffSeasonLog log = StartOffSeasonLog(teams, {"league.txt", Hash(read)});
        log.saved = {"league.txt", Hash(saved)};
        log.season = season;
        WriteBytes(folder.path() / PathFromUtf8(fileName), OffSeasonReportHtml(teams, 6, log));
    }

    SeasonChain Chain(int saved) const {
        return ChainEndingAt(folder.path().string(), Hash(saved));
    }

    static std::vector<std::string> Names(const SeasonChain& chain) {
        std::vector<std::string> names;
        for (const ChainedSeason& season : chain.seasons) {
            names.push_back(std::to_string(season.number) + " " + season.reportName);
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

}  // namespace
