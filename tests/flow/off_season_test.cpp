#include "flow/off_season.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_screen.h"
#include "steps.h"

namespace {

// Stand-in steps that note what they do; the step the test calls "waiting" ends only when
// FinishWaitingStep runs, as a step does on the user's last click.
std::vector<std::string> notes;
void (*insideStep)(Game&) = nullptr;

void Note(const std::string& what) {
    notes.push_back(what);
}

void QuickStep(Game& game) {
    Note("quick");
    MarkStepDone(game);
}

void WaitingStep(Game&) {
    Note("waiting");
}

void FinishWaitingStep(Game& game) {
    Note("waiting done");
    MarkStepDone(game);
}

void LastStep(Game& game) {
    Note("last");
    MarkStepDone(game);
}

// A step during which something arrives, as a click does in a pause of a running phase.
void InterruptedStep(Game& game) {
    Note("interrupted");
    insideStep(game);
    Note("interrupted returns");
    MarkStepDone(game);
}

void StoppingStep(Game& game) {
    Note("stopping");
    StopOffSeason(game);
}

struct OffSeasonTest : ::testing::Test {
    void SetUp() override {
        notes.clear();
        insideStep = nullptr;
    }
    ScriptedScreen screen;
    Game game{screen, SeededRandom(1), ""};
};

TEST_F(OffSeasonTest, StepsRunInOrderAndTheDriverWaitsWithTheUser) {
    RunSteps(game, {QuickStep, WaitingStep, LastStep});
    EXPECT_EQ(notes, (std::vector<std::string>{"quick", "waiting"}));
    EXPECT_FALSE(StepsDone(game));
    Advance(game);  // a user action that leaves the step waiting
    EXPECT_EQ(notes.size(), 2u);
    FinishWaitingStep(game);
    Advance(game);
    EXPECT_EQ(notes, (std::vector<std::string>{"quick", "waiting", "waiting done", "last"}));
    EXPECT_TRUE(StepsDone(game));
}

// A click inside a running step comes back through Advance: it starts nothing there, whether it
// was dropped or it ended the step; the next step starts once the running one has returned.
TEST_F(OffSeasonTest, NothingStartsInsideARunningStep) {
    for (void (*arrives)(Game&) : {+[](Game& g) { Advance(g); },
                                   +[](Game& g) {
                                       MarkStepDone(g);
                                       Advance(g);
                                   }}) {
        notes.clear();
        insideStep = arrives;
        RunSteps(game, {InterruptedStep, LastStep});
        EXPECT_EQ(notes, (std::vector<std::string>{"interrupted", "interrupted returns", "last"}));
        EXPECT_TRUE(StepsDone(game));
    }
}

TEST_F(OffSeasonTest, AStoppedOffSeasonRunsNoFurtherStep) {
    RunSteps(game, {StoppingStep, LastStep});
    Advance(game);
    EXPECT_EQ(notes, std::vector<std::string>{"stopping"});
}

TEST_F(OffSeasonTest, TheProgramsEndUnwindsThroughTheDriver) {
    insideStep = [](Game&) { throw ProgramEnded{}; };
    EXPECT_THROW(RunSteps(game, {InterruptedStep, LastStep}), ProgramEnded);
    EXPECT_EQ(notes, std::vector<std::string>{"interrupted"});
}

}  // namespace
