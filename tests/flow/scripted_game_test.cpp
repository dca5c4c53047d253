// The scripted user itself: the script text it reads and the mismatches it refuses, so that a
// game test fails where the script and the game part.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/roster_views.h"
#include "scripted_game.h"
#include "scripted_screen.h"

namespace {

TEST(ScriptText, ReadsEveryStep) {
    // Ten script lines give eight steps, because the comment and the blank line yield none. The
    // load line ends in "\r\n", and its team must still read as 7.
    const std::vector<ScriptStep> steps = ParseScript(
        "# a comment\n"
        "load leagues/a.txt 7\r\n"
        "\n"
        "click tradeable-pitcher 3 名前\n"
        "yes\n"
        "no\n"
        "cancel\n"
        "execute\n"
        "save out/b.txt\n"
        "save\n");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].action, ScriptStep::Action::Load);
    EXPECT_EQ(steps[0].path, "leagues/a.txt");
    EXPECT_EQ(steps[0].team, 7);
    EXPECT_EQ(steps[1].action, ScriptStep::Action::Click);
    EXPECT_EQ(steps[1].table, TableKind::TradeablePitcherList);
    EXPECT_EQ(steps[1].row, 3);
    EXPECT_EQ(steps[1].column, "名前");
    EXPECT_EQ(steps[2].answer, MessageResult::Yes);
    EXPECT_EQ(steps[3].answer, MessageResult::No);
    EXPECT_EQ(steps[4].action, ScriptStep::Action::Cancel);
    EXPECT_EQ(steps[5].action, ScriptStep::Action::Execute);
    EXPECT_EQ(steps[6].path, "out/b.txt");
    EXPECT_EQ(steps[7].action, ScriptStep::Action::Save);
    // A save without a path is accepted and leaves the path empty, while a load without its team
    // is refused in the next test.
    EXPECT_EQ(steps[7].path, "");
}

TEST(ScriptText, RefusesALineItCannotRead) {
    // A readable "yes" precedes the bad line, so the text as a whole must be refused even though
    // its first step is good.
    for (const char* line : {"click roster 1 1", "click fielder 1", "load a.txt", "yes please",
                             "jump", "click fielder one 1"}) {
        EXPECT_THROW(ParseScript(std::string("yes\n") + line + "\n"), std::invalid_argument)
            << line;
    }
}

TEST(ScriptPlay, RefusesAnswersTheGameDidNotAskFor) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(1), KELVORO_SOURCE_DIR);
    // No game is running, so the execute button asks nothing.
    EXPECT_THROW(PlayScript(game, screen, {Execute(), Yes()}), std::logic_error);
    // Parsing refuses with invalid_argument, playing with logic_error. Here no message has been
    // opened at all, so there is nothing to answer.
    EXPECT_THROW(PlayScript(game, screen, {Yes()}), std::logic_error);
}

TEST(ScriptPlay, RefusesAClickOnAClosedWindow) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(1), KELVORO_SOURCE_DIR);
    EXPECT_THROW(PlayScript(game, screen, {Click(TableKind::RookieFielderList, 1, "名前")}),
                 std::logic_error);
}

TEST(ScriptPlay, RefusesAColumnTheListDoesNotHave) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(1), KELVORO_SOURCE_DIR);
    game.userTeam = 1;
    // The roster is opened first, so the refusal comes from the column; with the window closed the
    // click would be refused as in the test above.
    ShowFielderRoster(game, 1);
    EXPECT_THROW(PlayScript(game, screen, {Click(TableKind::FielderRoster, 1, "球速")}),
                 std::logic_error);
}

}  // namespace
