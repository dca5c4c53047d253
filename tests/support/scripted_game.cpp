/*
 * Turns script text into steps and plays them: ParseScript reads one step per line through the
 * same small functions a test may call directly, and PlayScript hands them to the game. Playing
 * works in groups of an action and the answers and save paths after it. Those go into the screen's
 * queues first, because the game asks its questions while Perform is still running, and both
 * queues must be empty again before the next group starts.
 */
#include "scripted_game.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "flow/user_actions.h"
#include "game/list_views.h"

namespace {

const std::map<std::string, TableKind>& TableNames() {
    // Built once, at the first call. A kind without an entry here, such as InfoList, cannot be
    // clicked from script text, though Click itself takes it.
    static const std::map<std::string, TableKind> names = {
        {"fielder", TableKind::FielderRoster},
        {"pitcher", TableKind::PitcherRoster},
        {"rookie-fielder", TableKind::RookieFielderList},
        {"rookie-pitcher", TableKind::RookiePitcherList},
        {"tradeable-fielder", TableKind::TradeableFielderList},
        {"tradeable-pitcher", TableKind::TradeablePitcherList},
    };
    return names;
}

bool IsAction(const ScriptStep& step) {
    return step.action != ScriptStep::Action::Answer && step.action != ScriptStep::Action::Save;
}

void ClickCell(Game& game, ScriptedScreen& screen, const ScriptStep& step) {
    // The rosters a script clicks are the user's.
    const TableView* view = ViewOfList(game, step.table, game.userTeam);
    // A view whose window is 0 exists but is not on screen; ScriptedScreen::CloseTable sets that
    // 0.
    if (view == nullptr || view->window == 0) {
        throw std::logic_error("click on a table window that is not open");
    }
    screen.ClickCell(game, view->window, step.row, ColumnTitled(*view, step.column));
}

void Perform(Game& game, ScriptedScreen& screen, const ScriptStep& step) {
    switch (step.action) {
        case ScriptStep::Action::Load:
            // Queued before StartNewGame, so that the file and the team are ready when the screen
            // is asked for them.
            screen.teamDataFiles.push_back(step.path);
            screen.teamChoices.push_back(step.team);
            StartNewGame(game);
            break;
        case ScriptStep::Action::Click:
            ClickCell(game, screen, step);
            break;
        case ScriptStep::Action::Cancel:
            screen.log.push_back("click cancel");
            PressCancel(game);
            break;
        case ScriptStep::Action::Execute:
            screen.log.push_back("click execute");
            PressExecution(game);
            break;
        // PlayScript has already put these into the screen's queues.
        case ScriptStep::Action::Answer:
        case ScriptStep::Action::Save:
            break;
    }
}

}  // namespace

namespace {

ScriptStep Step(ScriptStep::Action action) {
    ScriptStep step;
    step.action = action;
    return step;
}

ScriptStep Answer(MessageResult answer) {
    ScriptStep step = Step(ScriptStep::Action::Answer);
    step.answer = answer;
    return step;
}

}  // namespace

ScriptStep Load(const std::string& path, int team) {
    ScriptStep step = Step(ScriptStep::Action::Load);
    step.path = path;
    step.team = team;
    return step;
}

ScriptStep Click(TableKind table, int row, const std::string& column) {
    ScriptStep step = Step(ScriptStep::Action::Click);
    step.table = table;
    step.row = row;
    step.column = column;
    return step;
}

ScriptStep Yes() {
    return Answer(MessageResult::Yes);
}

ScriptStep No() {
    return Answer(MessageResult::No);
}

ScriptStep Cancel() {
    return Step(ScriptStep::Action::Cancel);
}

ScriptStep Execute() {
    return Step(ScriptStep::Action::Execute);
}

ScriptStep Save(const std::string& path) {
    ScriptStep step = Step(ScriptStep::Action::Save);
    step.path = path;
    return step;
}

std::vector<ScriptStep> ParseScript(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // std::getline splits at LF only, so a script with CR LF line ends leaves a CR here, which
        // would end up in the line that refuse quotes.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') {
            continue;
        }
        // Throws every time, so no script is returned with a line read only in part.
        const auto refuse = [&] {
            throw std::invalid_argument("script line " + std::to_string(lineNumber) + ": " + line);
        };
        if (word == "load") {
            std::string path;
            int team = 0;
            if (!(words >> path >> team)) {
                refuse();
            }
            steps.push_back(Load(path, team));
        } else if (word == "click") {
            std::string table;
            int row = 0;
            std::string column;
            if (!(words >> table >> row >> column) || TableNames().count(table) == 0) {
                refuse();
            }
            steps.push_back(Click(TableNames().at(table), row, column));
        } else if (word == "yes") {
            steps.push_back(Yes());
        } else if (word == "no") {
            steps.push_back(No());
        } else if (word == "cancel") {
            steps.push_back(Cancel());
        } else if (word == "execute") {
            steps.push_back(Execute());
        } else if (word == "save") {
            std::string path;
            // With `save` alone the read fails and the path stays empty, which PlayScript still
            // queues as an entry of its own.
            words >> path;
            steps.push_back(Save(path));
        } else {
            refuse();
        }
        // Any word left over is refused, so `yes yes` on one line is an error rather than one
        // answer.
        if (words >> word) {
            refuse();
        }
    }
    return steps;
}

void PlayScript(Game& game, ScriptedScreen& screen, const std::vector<ScriptStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Can hold for the first step alone: later rounds start where the inner loop stopped,
        // which is at an action.
        if (!IsAction(steps[i])) {
            throw std::logic_error("script step " + std::to_string(i + 1) +
                                   ": an answer or save path before any action");
        }
        std::size_t next = i + 1;
        for (; next < steps.size() && !IsAction(steps[next]); ++next) {
            if (steps[next].action == ScriptStep::Action::Answer) {
                screen.answers.push_back(steps[next].answer);
            } else {
                screen.savePaths.push_back(steps[next].path);
            }
        }
        Perform(game, screen, steps[i]);
        // Checked after every action, so an unused answer cannot pass to a later question. The
        // reverse case does not throw here: ShowMessage answers an unprepared question with No and
        // counts it.
        if (!screen.answers.empty() || !screen.savePaths.empty()) {
            throw std::logic_error("script step " + std::to_string(i + 1) +
                                   ": the game did not ask for every answer or save path");
        }
        // With click, yes, save as steps 0 to 2, next is 3 and i becomes 2, so the loop's ++i
        // lands on the action that follows.
        i = next - 1;
    }
}

int ColumnTitled(const TableView& view, const std::string& title) {
    for (int c = 1; c <= view.columnCount; ++c) {
        if (view.columnTitle[c] == title) {
            return c;
        }
    }
    throw std::logic_error("no column " + title + " in " + view.caption);
}
