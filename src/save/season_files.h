#pragma once

// What a save leaves beside the league besides the league itself: the report of the off-season
// (NAME.report.html, its old one kept as NAME.report.html.bak), which carries the seasons before
// it, and the history of the league (NAME.history.html, made from the folder's reports, so
// written again with no backup).

#include <string>

#include "data/file_replace.h"
#include "game/game.h"

struct SeasonFilesWritten {
    FileReplaceResult report;
    FileReplaceResult history;  // only written after the report
};

// Writes both beside the league just saved at `savedPath`, whose bytes have the hash
// `savedSha256`; the log keeps the save's file, time and the season's number for the report.
SeasonFilesWritten WriteSeasonFiles(Game& game, const std::string& savedPath,
                                    const std::string& savedSha256);
