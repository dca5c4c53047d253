#pragma once

// How the game's loader judges a team data text, as the game and kelvoro-check tell the player:
// the verdict and, for a refused file, one line for each place that made it fail; and the same
// for the rookie file.

#include <string>
#include <vector>

#include "data/team_data.h"
#include "draft/rookie_file.h"
#include "game/off_season_log.h"

// The loader's verdict: the layout the file was read in, and the read error (1..3) with which the
// game refuses it, 0 when it is accepted.
struct LoadVerdict {
    int layout = 0;
    int readError = 0;
    std::vector<std::string> report;  // the lines to print for a refused file
    LeagueFileStamp read;             // the file's name and the hash of the bytes read
};

// Reads the file into teams as the game's loader does: the first header line decides the layout,
// and the league must then pass the check for that layout. A file of either layout replaces the
// league in full, so that a team it lacks is not left over from a file read before.
LoadVerdict LoadAsTheGameDoes(League& teams, const std::string& fileName);

// A rookie file of the shape (Data/Rookie.dat, or the player's own class) judged as the draft
// judges it, for the player who edits it: nothing for a file the draft can use; else the game's
// message, then one line for each place it cannot use, or for why it has no usable lines at all.
std::vector<std::string> RookieFileReport(const std::string& fileName,
                                          RookieFileShape shape = kRookieFileShape);
