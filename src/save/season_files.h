#pragma once

// The save of the league and what it leaves beside the league: the report of the off-season
// (NAME.report.html, its old one kept as NAME.report.html.bak), which carries the seasons before
// it, and the history of the league (NAME.history.html, made from the folder's reports, so
// written again with no backup).

#include <functional>
#include <string>

#include "data/file_replace.h"
#include "data/team_data_writer.h"
#include "game/game.h"

struct SeasonFilesWritten {
    FileReplaceResult report;
    FileReplaceResult history;  // only written after the report
};

// Writes both beside the league just saved at `savedPath`, whose bytes have the hash
// `savedSha256`; the log keeps the save's file, time and the season's number for the report.
SeasonFilesWritten WriteSeasonFiles(Game& game, const std::string& savedPath,
                                    const std::string& savedSha256);

struct SavedLeague {
    WriteResult league;
    SeasonFilesWritten pages;  // only written after the league
};

// Writes the league at `path` in the layout it was read in, then its report and history beside
// it, all in the league's one turn (SaveLock): another save of the name, in this program or
// another, runs before or after all three, so the report always describes the league beside it.
// `betweenLeagueAndPages`, when given, runs once the league is written (a test holds the save
// there).
SavedLeague SaveLeagueWithPages(Game& game, const std::string& path,
                                const std::function<void()>& betweenLeagueAndPages = {});
