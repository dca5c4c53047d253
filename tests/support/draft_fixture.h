#pragma once

// A designed league and rookie class in which every computer choice and every lottery of a whole
// draft is known in advance (see draft_fixture.cpp), and a scripted user who plays it.

#include <memory>
#include <string>
#include <vector>

#include "draft_player.h"
#include "game/game.h"
#include "scripted_random.h"
#include "scripted_screen.h"

// 630 lines of a rookie file (UTF-8): the designed class first, so that draws of 0 give
// rookie fielder k fielder line k and name k, rookie pitcher k pitcher line k and name 12 + k.
std::vector<std::string> DesignedRookieLines();
std::string FielderRatingLine(const std::string& positions,
                              const std::vector<std::string>& abilities, const std::string& trust,
                              const std::string& vsLeft, const std::string& index);
std::string PitcherRatingLine(const std::string& speed, const std::vector<std::string>& abilities,
                              const std::string& recovery, const std::string& index);
// A fresh program folder holding Data/Rookie.dat with these lines (Shift-JIS, CR LF).
std::string ProgramFolderWithRookies(const std::vector<std::string>& lines);

// The league whose needs the designed class answers; the user's team 1 is uniform.
League DesignedLeague();

// A game on the designed league and class, user team 1, with scripted random numbers (0 unless
// pushed).
struct DraftTable {
    DraftTable();
    ScriptedScreen screen;
    ScriptedRandom random;
    std::unique_ptr<Game> game;

    // The open list with the caption.
    const TableView& List(const std::string& caption) const;
    // Clicks the cell, answering `answer` if the click asks; true when it asked.
    bool Click(const std::string& caption, int row, int column, MessageResult answer);
    // The same on the row's name.
    bool ClickName(const std::string& caption, int row, MessageResult answer);
};

// The picks of every team, the rows of the results window and the team of every rookie, one
// line each.
std::string DraftSummary(const Game& game);
