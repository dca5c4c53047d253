/*
 * Answers the game's calls without any window: replies come from queues filled beforehand,
 * settings are kept in fields, and events go to the log in the order they happen. Open tables are
 * tracked by a window number that ShowTable gives out and CloseTable sets back to 0; refreshing,
 * retitling and clicking go by that number and throw when the window is not open. ClickCell runs
 * the other way, turning a test's click into a call of the game.
 */
#include "scripted_screen.h"

#include <stdexcept>

#include "flow/user_actions.h"

namespace {

// Writes each CR as a backslash and an r, so a text of several lines stays on one log line: A, CR,
// B comes out as the four characters A\rB.
std::string Visible(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    std::size_t lineBreak = 0;
    while ((lineBreak = text.find('\r', from)) != std::string::npos) {
        out.append(text, from, lineBreak - from);
        out += "\\r";
        from = lineBreak + 1;
    }
    out.append(text, from);
    return out;
}

}  // namespace

MessageResult ScriptedScreen::ShowMessage(const std::string& text, MessageButtons buttons,
                                          const std::string& title) {
    messages.push_back({text, buttons, title});
    MessageResult answer = MessageResult::Ok;
    // A message with only an OK button leaves the queue alone. A question takes the next answer;
    // with none left it gets No and is counted, so a test can tell that it came unprepared.
    if (buttons != MessageButtons::Ok) {
        if (answers.empty()) {
            ++unansweredQuestions;
            answer = MessageResult::No;
        } else {
            answer = answers.front();
            answers.pop_front();
        }
    }
    log.push_back("message " + std::to_string(static_cast<int>(buttons)) + " [" + Visible(title) +
                  "] " + Visible(text) + " -> " + std::to_string(static_cast<int>(answer)));
    return answer;
}

void ScriptedScreen::SetGameState(const std::string& text) {
    gameState = text;
    log.push_back("state " + Visible(text));
}

void ScriptedScreen::SetGameExplanation(const std::string& text) {
    gameExplanation = text;
    log.push_back("explanation " + Visible(text));
}

void ScriptedScreen::Wait(int milliseconds) {
    totalWaitMilliseconds += milliseconds;
    log.push_back("wait " + std::to_string(milliseconds));
    ++waitCount;
    // No real time is spent; the callback, if set, runs last and so finds this wait already
    // counted and logged.
    if (duringWait) {
        duringWait();
    }
}

const TableView& ScriptedScreen::Shown(WindowId window) const {
    // With copyTables a table is seen as it was last shown or refreshed, so a change the game has
    // not refreshed stays out of sight; without it the game's own view is read live.
    return copyTables ? openTables.at(window) : *shown_.at(window);
}

void ScriptedScreen::ShowTable(TableView& view) {
    // The number is set before the copy is made, so the copy carries it too. shown_ keeps only the
    // view's address, so the view must stay where it is until CloseTable.
    view.window = nextWindow_++;
    shown_.emplace(view.window, &view);
    if (copyTables) {
        openTables.emplace(view.window, view);
    }
    log.push_back("open table " + std::to_string(view.window) + " " + Visible(view.caption));
}

void ScriptedScreen::RefreshTable(const TableView& view) {
    if (shown_.count(view.window) == 0) {
        throw std::logic_error("refresh of a closed table window");
    }
    if (copyTables) {
        openTables.at(view.window) = view;
    }
}

void ScriptedScreen::SetTableTitles(const TableView& view) {
    if (shown_.count(view.window) == 0) {
        throw std::logic_error("titles of a closed table window");
    }
    log.push_back("titles " + std::to_string(view.window) + " " + Visible(view.caption));
}

void ScriptedScreen::FocusTable(const TableView& view) {
    focusedTable = view.window;
}

void ScriptedScreen::CloseTable(TableView& view) {
    if (shown_.erase(view.window) == 0) {
        throw std::logic_error("close of a table window that is not open");
    }
    openTables.erase(view.window);
    log.push_back("close table " + std::to_string(view.window) + " " + Visible(view.caption));
    // Comes last, because the erasures and the log line still need the number.
    view.window = 0;
}

std::string ScriptedScreen::AskTeamDataFile() {
    // No prepared file means an empty name and, unlike in SelectTeam and SaveFileDialog, no log
    // line.
    if (teamDataFiles.empty()) {
        return "";
    }
    std::string file = teamDataFiles.front();
    teamDataFiles.pop_front();
    log.push_back("start dialog -> " + file);
    return file;
}

int ScriptedScreen::SelectTeam(const std::string& message, const std::string& title,
                               const std::vector<std::string>& teamNames) {
    (void)teamNames;
    int team = 0;
    if (!teamChoices.empty()) {
        team = teamChoices.front();
        teamChoices.pop_front();
    }
    log.push_back("select team [" + Visible(title) + "] " + Visible(message) + " -> " +
                  std::to_string(team));
    return team;
}

std::string ScriptedScreen::SaveFileDialog(const SaveFileRequest& request) {
    std::string path;
    // An empty queue and a queued empty path both give an empty path, but only the second uses up
    // an entry.
    if (!savePaths.empty()) {
        path = savePaths.front();
        savePaths.pop_front();
    }
    log.push_back("save dialog [" + Visible(request.title) + "] -> " + path);
    return path;
}

void ScriptedScreen::SetUserTeam(const std::string& teamName, const std::string& managerName) {
    log.push_back("user team " + Visible(teamName) + " / " + Visible(managerName));
}

void ScriptedScreen::ShowStatusWindow() {
    statusWindowShown = true;
    log.push_back("status window shown");
}

void ScriptedScreen::CloseStatusWindow() {
    statusWindowShown = false;
    log.push_back("status window closed");
}

void ScriptedScreen::SetCancelEnabled(bool enabled) {
    cancelEnabled = enabled;
}
void ScriptedScreen::SetExecutionEnabled(bool enabled) {
    executionEnabled = enabled;
}
void ScriptedScreen::SetPointsLeft(const std::string& text) {
    pointsLeft = text;
    log.push_back("points " + text);
}
void ScriptedScreen::SetStartEnabled(bool enabled) {
    startEnabled = enabled;
}

void ScriptedScreen::PlayMusic(const std::string& path, bool repeat) {
    log.push_back("play music " + path + (repeat ? " (repeat)" : ""));
}

void ScriptedScreen::StopMusic() {
    log.push_back("stop music");
}

void ScriptedScreen::EndProgram() {
    programEnded = true;
    log.push_back("end program");
}

WindowId ScriptedScreen::FindTable(const std::string& caption) const {
    WindowId found = 0;
    for (const auto& open : shown_) {
        if (Shown(open.first).caption == caption) {
            // The search goes on after a match, so of several windows with one caption the last in
            // shown_'s order is taken; 0 means none.
            found = open.first;
        }
    }
    return found;
}

void ScriptedScreen::ClickCell(Game& game, WindowId window, int row, int column) {
    if (shown_.count(window) == 0) {
        throw std::logic_error("click on a table window that is not open");
    }
    const TableView& view = Shown(window);
    if (row < 1 || row > view.rowCount || column < 1 || column > view.columnCount) {
        throw std::logic_error("click outside the cells of a table window");
    }
    // The click may close this very window, so take what it carries first.
    const TableKind kind = view.kind;
    const int index = view.index;
    // Logged before the game acts, so the click stands above whatever it sets off.
    log.push_back("click " + std::to_string(window) + " " + Visible(view.caption) + " (" +
                  std::to_string(row) + ", " + std::to_string(column) + ") " +
                  Visible(view.Cell(row, column).text));
    ClickTableCell(game, row, column, kind, index);
}

void ScriptedScreen::ClickCell(Game& game, const std::string& caption, int row, int column) {
    const WindowId window = FindTable(caption);
    if (window == 0) {
        throw std::logic_error("no open table window " + caption);
    }
    ClickCell(game, window, row, column);
}

std::string ScriptedScreen::LogText() const {
    std::string text;
    for (const std::string& line : log) {
        text += line + "\n";
    }
    return text;
}
