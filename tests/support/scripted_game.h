#pragma once

// A user's whole off-season as a short script, played through a ScriptedScreen so that a test
// reads as a game:
//
//     load {samples}/league1.txt 3     the start dialog's file and the team to command
//     click rookie-fielder 4 名前      a cell of an open table window: its list, row and column
//                                      title (the titles of a list are all different)
//     yes                              the answer to the question the step before asks
//     cancel                           the team-status window's cancel button
//     execute                          its execute button
//     save {out}/league.txt            the save dialog's path; "save" alone cancels the dialog
//
// Answers and save paths belong to the action before them and are handed to the screen before
// that action runs, in the order the game will ask for them. Blank lines and lines starting
// with '#' are ignored.

#include <string>
#include <vector>

#include "game/game.h"
#include "scripted_screen.h"

struct ScriptStep {
    enum class Action { Load, Click, Answer, Cancel, Execute, Save };
    Action action = Action::Answer;
    TableKind table = TableKind::InfoList;     // Click
    int row = 0;                               // Click
    std::string column;                        // Click: the column's title
    MessageResult answer = MessageResult::No;  // Answer
    std::string path;                          // Load, Save
    int team = 0;                              // Load
};

ScriptStep Load(const std::string& path, int team);
ScriptStep Click(TableKind table, int row, const std::string& column);
ScriptStep Yes();
ScriptStep No();
ScriptStep Cancel();
ScriptStep Execute();
ScriptStep Save(const std::string& path);

// Reads the text form above; throws std::invalid_argument naming the line it cannot read.
std::vector<ScriptStep> ParseScript(const std::string& text);

// The column of the view with this title; throws std::logic_error when it has none.
int ColumnTitled(const TableView& view, const std::string& title);

// Plays the steps against the game, whose screen must be the given one. Throws std::logic_error
// when the script and the game part: a click on a window that is not open, or answers and save
// paths the game did not ask for before the next action.
void PlayScript(Game& game, ScriptedScreen& screen, const std::vector<ScriptStep>& steps);
