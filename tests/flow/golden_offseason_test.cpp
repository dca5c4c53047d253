// Whole off-seasons played from a sample league by a scripted user with a fixed seed: the saved
// file and the log of everything shown are compared with stored results, and the league is
// checked for what every off-season must leave behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/ratings.h"
#include "data/sha256.h"
#include "data/team_data_reader.h"
#include "file_text.h"
#include "golden.h"
#include "league_notation.h"
#include "phase_names.h"
#include "report/save_time.h"
#include "report/season_page.h"
#include "retirement/retirement.h"
#include "scripted_game.h"
#include "scripted_screen.h"
#include "tool_runner.h"

namespace {

const std::string kGoldenDir = std::string(KELVORO_TEST_DIR) + "/flow/golden/";

struct GoldenCase {
    std::string name;
    int layout;
    std::uint64_t seed;
    int trades;  // completed in the script
};

void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.name << ", seed " << golden.seed;
}

// The league at the points of the game the checks compare: after loading, and when the camp is
// about to be executed.
struct PlayedGame {
    League loaded;
    League beforeCamp;
    std::string savedPath;
};

const std::string kSamples = std::string(KELVORO_SOURCE_DIR) + "/samples";

// The golden case's script, saving into the folder `out` (ending in a separator).
std::vector<ScriptStep> GoldenScript(const GoldenCase& golden, const std::string& out) {
    const std::string script = ReadBytes(kGoldenDir + golden.name + ".script");
    return ParseScript(ReplaceAll(ReplaceAll(script, "{samples}", kSamples), "{out}/", out));
}

// The screen's log with the folders written as the stored log has them.
std::string StoredFormOfLog(const ScriptedScreen& screen, const std::string& out) {
    return ReplaceAll(ReplaceAll(screen.LogText(), out, "{out}/"), kSamples, "{samples}");
}

PlayedGame Play(Game& game, ScriptedScreen& screen, const std::vector<ScriptStep>& steps) {
    PlayedGame played;
    std::size_t camp = 0;
    while (camp < steps.size() && steps[camp].action != ScriptStep::Action::Execute) {
        ++camp;
    }
    const std::vector<ScriptStep> load(steps.begin(), steps.begin() + 1);
    PlayScript(game, screen, load);
    played.loaded = game.teams;
    PlayScript(game, screen, {steps.begin() + 1, steps.begin() + static_cast<long>(camp)});
    played.beforeCamp = game.teams;
    PlayScript(game, screen, {steps.begin() + static_cast<long>(camp), steps.end()});
    return played;
}

// Fielders keep their slots through the save; pitchers are reordered, so they are found by name.
const PitcherRecord* FindPitcher(const TeamRecord& team, const std::string& name) {
    for (const PitcherRecord& pitcher : team.pitchers) {
        if (pitcher.name == name) {
            return &pitcher;
        }
    }
    return nullptr;
}

int TeamOfFielder(const League& teams, const std::string& name) {
    for (int t = 1; t <= kTeamCount; ++t) {
        for (const FielderRecord& fielder : teams[t].fielders) {
            if (fielder.name == name) {
                return t;
            }
        }
    }
    return 0;
}

int TeamOfPitcher(const League& teams, const std::string& name) {
    for (int t = 1; t <= kTeamCount; ++t) {
        if (FindPitcher(teams[t], name) != nullptr) {
            return t;
        }
    }
    return 0;
}

class GoldenOffSeason : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOffSeason, PlaysToTheStoredFileAndLog) {
    const GoldenCase& golden = GetParam();
    const ScratchFolder folder;
    const std::string out = (folder / "").string();

    ScriptedScreen screen;
    Game game(screen, SeededRandom(golden.seed), KELVORO_SOURCE_DIR);
    const PlayedGame played = Play(game, screen, GoldenScript(golden, out));
    EXPECT_TRUE(screen.programEnded);
    EXPECT_EQ(screen.unansweredQuestions, 0);

    const std::string saved = ReadBytes(folder / "saved.txt");
    EXPECT_TRUE(MatchesGolden(saved, kGoldenDir + golden.name + ".saved.txt"));
    EXPECT_TRUE(MatchesGolden(StoredFormOfLog(screen, out), kGoldenDir + golden.name + ".log"));

    // The report beside it names the sample read and the file saved by their hashes, and the
    // moment of the save: SOURCE_DATE_EPOCH's, which CTest sets here, so that it is the same
    // bytes at every run.
    const PageRecord report = RecordOfPage(ReadBytes(folder / "saved.txt.report.html"));
    ASSERT_EQ(report.state, PageRecord::State::Valid);
    EXPECT_EQ(
        report.record.read.sha256,
        Sha256Hex(ReadBytes(kSamples + "/league_layout" + std::to_string(golden.layout) + ".txt")));
    EXPECT_EQ(report.record.saved.sha256, Sha256Hex(saved));
    EXPECT_EQ(report.record.savedAt,
              SaveTimeFrom(std::getenv("SOURCE_DATE_EPOCH"), report.record.savedAt.unixSeconds));

    // The game accepts the file again, in the layout it was read in.
    League reread;
    ReadTeamDataBytes(reread, saved, golden.layout);
    EXPECT_EQ(CheckTeamData(reread), golden.layout);
    EXPECT_EQ(HeaderLayout(FirstHeaderLineOfBytes(saved)), golden.layout);

    // Every player, the rookies among them, in the league's notation and at the usual columns.
    EXPECT_EQ(MisplacedPlayerLines(saved), std::vector<std::string>{});
    for (const TeamRecord& team : reread) {
        for (const FielderRecord& fielder : team.fielders) {
            EXPECT_EQ(ValuesOutsideNotation(fielder), std::vector<std::string>{}) << fielder.name;
        }
        for (const PitcherRecord& pitcher : team.pitchers) {
            EXPECT_EQ(ValuesOutsideNotation(pitcher), std::vector<std::string>{}) << pitcher.name;
        }
    }

    for (int t = 1; t <= kTeamCount; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const TeamRecord& loaded = played.loaded[t];
        const TeamRecord& final = game.teams[t];

        // Each team's two rookies took its leaving slots; a fielder slot kept its mark.
        const int fielderSlot = final.leavingSlot[kLeavingFielder];
        const int pitcherSlot = final.leavingSlot[kLeavingPitcher];
        ASSERT_GE(fielderSlot, 1);
        ASSERT_GE(pitcherSlot, 1);
        const bool pitcherFirst = final.draftPick[1].IsPitcher();
        const RookieFielder& rookieFielder =
            game.draft.rookieFielders[final.draftPick[pitcherFirst ? 2 : 1].slot];
        const RookiePitcher& rookiePitcher =
            game.draft.rookiePitchers[final.draftPick[pitcherFirst ? 1 : 2].slot];
        EXPECT_EQ(final.fielders[fielderSlot].name, rookieFielder.player.name);
        EXPECT_EQ(final.fielders[fielderSlot].slotMark, loaded.fielders[fielderSlot].slotMark);
        EXPECT_TRUE(final.fielders[fielderSlot].isRookie);
        const PitcherRecord* rookie = FindPitcher(final, rookiePitcher.player.name);
        ASSERT_NE(rookie, nullptr);
        EXPECT_TRUE(rookie->isRookie);
        EXPECT_EQ(FindPitcher(final, loaded.pitchers[pitcherSlot].name), nullptr);

        // The staff is in saving order: the six best stamina first.
        for (int slot = 1; slot < 6; ++slot) {
            EXPECT_GE(RatingValue(final.pitchers[slot].stamina),
                      RatingValue(final.pitchers[slot + 1].stamina));
        }
        for (int slot = 7; slot <= kPitcherCount; ++slot) {
            EXPECT_GE(RatingValue(final.pitchers[6].stamina),
                      RatingValue(final.pitchers[slot].stamina));
        }

        // The camp: computer teams raised one item of three fielders and one of two pitchers.
        const TeamRecord& before = played.beforeCamp[t];
        std::set<int> fielders;
        std::set<int> fielderColumns;
        int raisedCells = 0;
        for (int s = 1; s <= kFielderCount; ++s) {
            for (int c = 1; c <= kFielderColumnCount; ++c) {
                const std::string& old = FielderColumn(before.fielders[s], c);
                const std::string& now = FielderColumn(final.fielders[s], c);
                if (old != now) {
                    EXPECT_EQ(RatingValue(now), RatingValue(old) + 1) << s << "/" << c;
                    EXPECT_NE(now, "S");
                    fielders.insert(s);
                    fielderColumns.insert(c);
                    ++raisedCells;
                }
            }
        }
        std::set<std::string> pitchers;
        std::set<int> pitcherColumns;
        for (const PitcherRecord& old : before.pitchers) {
            const PitcherRecord* now = FindPitcher(final, old.name);
            ASSERT_NE(now, nullptr);
            for (int c = 1; c <= kPitcherColumnCount; ++c) {
                if (PitcherColumn(old, c) != PitcherColumn(*now, c)) {
                    EXPECT_EQ(RatingValue(PitcherColumn(*now, c)),
                              RatingValue(PitcherColumn(old, c)) + 1);
                    pitchers.insert(old.name);
                    pitcherColumns.insert(c);
                    ++raisedCells;
                }
            }
        }
        if (t != game.userTeam) {
            EXPECT_EQ(fielders.size(), 3u);
            EXPECT_EQ(fielderColumns.size(), 1u);
            EXPECT_EQ(pitchers.size(), 2u);
            EXPECT_EQ(pitcherColumns.size(), 1u);
        } else {
            EXPECT_EQ(raisedCells, game.fielderRosterViews[t].selectedCount +
                                       game.pitcherRosterViews[t].selectedCount);
        }
    }

    // Every completed trade moved one record out of the user's team and one into it.
    int traded = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        for (const FielderRecord& fielder : game.teams[t].fielders) {
            if (fielder.isTraded) {
                ++traded;
                const int from = TeamOfFielder(played.loaded, fielder.name);
                EXPECT_NE(from, t) << fielder.name;
                EXPECT_TRUE(from == game.userTeam || t == game.userTeam) << fielder.name;
            }
        }
        for (const PitcherRecord& pitcher : game.teams[t].pitchers) {
            if (pitcher.isTraded) {
                ++traded;
                const int from = TeamOfPitcher(played.loaded, pitcher.name);
                EXPECT_NE(from, t) << pitcher.name;
                EXPECT_TRUE(from == game.userTeam || t == game.userTeam) << pitcher.name;
            }
        }
    }
    EXPECT_EQ(traded, 2 * golden.trades);
}

// A screen that keeps no copies of the lists (as the benchmark plays) clicks the same cells: the
// game's own views always hold what was last shown.
TEST_P(GoldenOffSeason, PlaysTheSameWithoutCopiesOfTheLists) {
    const GoldenCase& golden = GetParam();
    const ScratchFolder folder;
    const std::string out = (folder / "").string();

    ScriptedScreen screen;
    screen.copyTables = false;
    Game game(screen, SeededRandom(golden.seed), KELVORO_SOURCE_DIR);
    PlayScript(game, screen, GoldenScript(golden, out));
    EXPECT_TRUE(screen.programEnded);
    EXPECT_TRUE(
        MatchesGolden(ReadBytes(folder / "saved.txt"), kGoldenDir + golden.name + ".saved.txt"));
    EXPECT_TRUE(MatchesGolden(StoredFormOfLog(screen, out), kGoldenDir + golden.name + ".log"));
}

// The phases seen at the calls of the screen during each step of the off-season, each run of one
// phase noted once: "step: phase phase ...".
struct PhaseRecordingScreen : ScriptedScreen {
    const Game* game = nullptr;
    std::vector<std::string> steps;

    void Note() {
        static const char* const kSteps[] = {"draft", "retirement", "trade", "camp", "save", "end"};
        const std::string step = kSteps[game->offSeason.started - 1] + std::string(":");
        const std::string phase = " " + PhaseName(game->gamePhase);
        if (steps.empty() || steps.back().rfind(step, 0) != 0) {
            steps.push_back(step);
        }
        if (!steps.back().ends_with(phase)) {
            steps.back() += phase;
        }
    }
    MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                              const std::string& title) override {
        Note();
        return ScriptedScreen::ShowMessage(text, buttons, title);
    }
    void Wait(int milliseconds) override {
        Note();
        ScriptedScreen::Wait(milliseconds);
    }
    void ShowTable(TableView& view) override {
        Note();
        ScriptedScreen::ShowTable(view);
    }
    std::string SaveFileDialog(const SaveFileRequest& request) override {
        Note();
        return ScriptedScreen::SaveFileDialog(request);
    }
};

// Each step starts with nothing waiting and sets its own waits; a step that is over leaves none
// behind, so the retirement, the save and the end run with nothing waiting.
TEST(GoldenOffSeasonPhases, NothingWaitsBetweenStepsNorInStepsThatAskNothing) {
    const ScratchFolder folder;
    PhaseRecordingScreen screen;
    Game game(screen, SeededRandom(11), KELVORO_SOURCE_DIR);
    screen.game = &game;
    PlayScript(game, screen, GoldenScript({"layout1_team3", 1, 11, 2}, (folder / "").string()));
    ASSERT_TRUE(screen.programEnded);
    EXPECT_EQ(game.gamePhase, GamePhase::NoGame);

    const std::vector<std::string> expected = {
        "draft: NothingWaits DraftRunning DraftNomination DraftRunning SubstituteRunning "
        "DraftRunning DraftNomination DraftRunning SubstituteRunning",
        "retirement: NothingWaits",
        "trade: NothingWaits TradeOffer TradePartner TradeOffer TradePartner TradeOffer "
        "TradePartner",
        "camp: Camp",
        "save: NothingWaits",
        "end: NothingWaits",
    };
    EXPECT_EQ(screen.steps, expected);
}

INSTANTIATE_TEST_SUITE_P(Samples, GoldenOffSeason,
                         ::testing::Values(GoldenCase{"layout1_team3", 1, 11, 2},
                                           GoldenCase{"layout2_team8", 2, 23, 0}),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             return param.param.name;
                         });

}  // namespace
