// The league's road between off-seasons: saved, loaded into the baseball game, a season played
// there and exported again with other bytes, then read for the next off-season. The history goes
// on through what that game changes (indexes, ratings, the order of players, line ends and
// spaces, a few players edited or traded), and a league one off-season on, or of other teams,
// is not taken for the league saved. A league read again (a replay from the same file, an undo
// by NAME.bak) plays that season again under its number.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "data/sha256.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "report/roster_match.h"
#include "report/season_page.h"
#include "save/save_team_state.h"
#include "scripted_screen.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

struct SeasonRoad : ::testing::Test {
    ScratchFolder folder;

    // Plays an off-season from the file `read` (two rookies in for two leavers on every team,
    // as the rules do) and saves it as `saved`; the season's record as its report holds it.
    SeasonRecord PlayOffSeason(const std::string& read, const std::string& saved) const {
        ScriptedScreen screen;
        Game game{screen, SeededRandom(1), KELVORO_SOURCE_DIR};
        const std::string bytes = ReadBytes(folder / read);
        EXPECT_EQ(LoadLeague(game.teams, bytes).readError, 0) << read;
        game.userTeam = 2;
        game.gameLoaded = true;
        game.gamePhase = GamePhase::Camp;
        game.offSeasonLog = StartOffSeasonLog(game.teams, {read, Sha256Hex(bytes)});
        const int season = ++offSeasons_;
        for (TeamRecord& team : game.teams) {
            team.fielders[kFielderCount].name = "新人野" + std::to_string(season);
            team.pitchers[kPitcherCount].name = "新人投" + std::to_string(season);
        }
        screen.savePaths = {(folder / saved).string()};
        SaveTeamState(game);
        const PageRecord report = RecordOfPage(ReadBytes(folder / (saved + ".report.html")));
        EXPECT_EQ(report.state, PageRecord::State::Valid) << saved;
        return report.record;
    }

    // The league saved as `saved`, through the game: changed as a League, written again, and
    // its bytes changed; exported as `exported`.
    void ThroughTheGame(const std::string& saved, const std::string& exported,
                        const std::function<void(League&)>& change,
                        const std::function<void(std::string&)>& bytes = {}) const {
        League teams;
        EXPECT_EQ(LoadLeague(teams, ReadBytes(folder / saved)).readError, 0);
        change(teams);
        std::string text = TeamDataText(teams, 1);
        if (bytes) {
            bytes(text);
        }
        WriteBytes(folder / exported, text);
    }

    void SetUp() override { WriteBytes(folder / "start.txt", TeamDataText(UniformLeague(), 1)); }

    mutable int offSeasons_ = 0;
};

void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// What the baseball game may do to a league in a season, each kept as the league saved.
TEST_F(SeasonRoad, WhatTheBaseballGameChangesKeepsTheHistory) {
    const struct {
        const char* what;
        std::function<void(League&)> change;
        std::function<void(std::string&)> bytes;
        int shared;
    } roads[] = {
        {"nothing but its own bytes", [](League&) {}, {}, 336},
        {"ratings moved, so its indexes computed again",
         [](League& teams) {
             for (TeamRecord& team : teams) {
                 team.fielders[3].power = "A";
                 team.pitchers[2].stamina = "E";
             }
         },
         {},
         336},
        {"players in another order",
         [](League& teams) {
             for (TeamRecord& team : teams) {
                 std::swap(team.fielders[1], team.fielders[9]);
                 std::swap(team.pitchers[2], team.pitchers[11]);
             }
         },
         {},
         336},
        {"line ends of LF and names padded with spaces",
         [](League& teams) {
             for (TeamRecord& team : teams) {
                 team.fielders[5].name = "　" + team.fielders[5].name;
             }
         },
         [](std::string& text) { Replace(text, "\r\n", "\n"); }, 336},
        {"a few players edited and one traded",
         [](League& teams) {
             teams[1].fielders[4].name = "改名甲";
             teams[7].pitchers[5].name = "改名乙";
             teams[9].fielders[12].name = "改名丙";
             std::swap(teams[3].fielders[2], teams[4].fielders[2]);
         },
         {},
         331},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        SetUp();
        EXPECT_EQ(PlayOffSeason("start.txt", "one.txt").season, 1);
        ThroughTheGame("one.txt", "exported.txt", road.change, road.bytes);
        const SeasonRecord second = PlayOffSeason("exported.txt", "two.txt");
        EXPECT_EQ(second.season, 2);
        const bool sameFile = std::string(road.what) == "nothing but its own bytes";
        EXPECT_EQ(second.joined.how,
                  sameFile ? SeasonJoin::How::SameFile : SeasonJoin::How::SamePlayers);
        if (!sameFile) {
            EXPECT_EQ(second.joined.shared, road.shared);
            EXPECT_EQ(second.joined.players, 336);
            EXPECT_NE(ReadBytes(folder / "two.txt.history.html")
                          .find("前の年に保存したリーグと同じ12球団、同じ選手 " +
                                std::to_string(road.shared) + "/336 人"),
                      std::string::npos);
        }
    }
}

// A league one off-season on from the one a season saved, with that season's report gone, is
// not that season's league; nor is one of other teams. Each begins a history, and says why.
TEST_F(SeasonRoad, ALeagueOfOtherPlayersOrOtherTeamsBeginsItsOwn) {
    PlayOffSeason("start.txt", "one.txt");
    PlayOffSeason("one.txt", "two.txt");
    std::filesystem::remove(folder / "two.txt.report.html");
    const SeasonRecord third = PlayOffSeason("two.txt", "three.txt");
    EXPECT_EQ(third.season, 1);
    EXPECT_EQ(third.joined.how, SeasonJoin::How::OtherPlayers);
    EXPECT_EQ(third.joined.shared, 336 - 24);
    EXPECT_NE(
        ReadBytes(folder / "three.txt.history.html")
            .find("同じ選手が 312/336 人しかいない（続きとみなすのは、各球団 21 人以上が同じで"
                  "、入れ替わりがリーグで 12 人まで）ため、新しい歴史を始めました。"),
        std::string::npos);

    ThroughTheGame("one.txt", "renamed.txt", [](League& teams) { std::swap(teams[4], teams[5]); });
    const SeasonRecord other = PlayOffSeason("renamed.txt", "other.txt");
    EXPECT_EQ(other.season, 1);
    EXPECT_EQ(other.joined.how, SeasonJoin::How::OtherTeams);
    EXPECT_NE(ReadBytes(folder / "other.txt.history.html")
                  .find("どれも12球団の名前か並びが読み込んだリーグ（renamed.txt）と違うため"),
              std::string::npos);
}

// A league read again that a season read before plays that season again: the same number, the
// season it replaced named. So does the undo the README gives: NAME.bak back under NAME.
TEST_F(SeasonRoad, ALeagueReadAgainPlaysItsSeasonAgain) {
    PlayOffSeason("start.txt", "one.txt");
    ThroughTheGame("one.txt", "exported.txt",
                   [](League& teams) { teams[2].fielders[1].name = "改名"; });
    EXPECT_EQ(PlayOffSeason("exported.txt", "two.txt").season, 2);
    // A replay from the file the second season read, which went through the game.
    const SeasonRecord replay = PlayOffSeason("exported.txt", "again.txt");
    EXPECT_EQ(replay.season, 2);
    EXPECT_EQ(replay.joined.how, SeasonJoin::How::SamePlayers);
    EXPECT_NE(ReadBytes(folder / "again.txt.history.html")
                  .find("に保存した2年目（two.txt.report.html）は歴史から外しました。"),
              std::string::npos);

    // The undo: the league before an off-season saved over it back, and that off-season again.
    EXPECT_EQ(PlayOffSeason("again.txt", "again.txt").season, 3);
    std::filesystem::rename(folder / "again.txt.bak", folder / "again.txt");
    const SeasonRecord undone = PlayOffSeason("again.txt", "again.txt");
    EXPECT_EQ(undone.season, 3);
    ASSERT_EQ(undone.earlier.size(), 2u);
    const std::string history = ReadBytes(folder / "again.txt.history.html");
    EXPECT_NE(history.find("1年目から3年目までの 3 シーズン"), std::string::npos);
    EXPECT_NE(history.find("3年目を同じリーグからやり直したため、前に"), std::string::npos);
    EXPECT_NE(history.find("に保存した3年目（again.txt.report.html.bak）は歴史から外しました。"),
              std::string::npos);
}

}  // namespace
