#pragma once

// The report of an off-season for the player: a page in Japanese, readable in any browser and
// printable, with no script and nothing fetched from elsewhere. It tells the draft, who left
// each team for whom, the trades, every rating raised and how each team's strength moved.

#include <string>

#include "data/file_replace.h"
#include "game/game.h"

// The page, from the log of the off-season and the league as it ends. Every text of the league
// is escaped, since the names come from the player's file.
std::string OffSeasonReportHtml(const League& teams, int userTeam, const OffSeasonLog& log);

// Where the report of a league saved at `savedPath` is written: beside it, as NAME.report.html.
std::string ReportPathFor(const std::string& savedPath);

// Writes the report of the game's off-season to `path`, replacing a file there as a saved league
// is replaced (ReplaceFileContents).
FileReplaceResult WriteOffSeasonReport(const Game& game, const std::string& path);

// The text with &, <, >, " and ' written as character references.
std::string HtmlEscaped(const std::string& text);
