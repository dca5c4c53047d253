#pragma once

// The report of an off-season for the player: a page in Japanese, readable in any browser and
// printable, with no script and nothing fetched from elsewhere. It opens with what happened to
// the commanded team and a chart of every team's strength, then tells the draft, who left each
// team for whom, the trades and every rating raised. It carries the record of its season for the
// history of the league (season_page.h).

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "report/season_page.h"
#include "report/season_record.h"

// The page, from the log of the off-season and the league as it ends; its record carries the
// seasons before it and the reports of them its save found (season_chain.h). Every text of the
// league is escaped, since the names come from the player's file.
std::string OffSeasonReportHtml(const League& teams, int userTeam, const OffSeasonLog& log,
                                const std::vector<SeasonRecord>& earlier = {},
                                const std::vector<KnownReport>& folder = {});

// Where the report and the history of a league saved at `savedPath` are written: beside it, as
// NAME.report.html and NAME.history.html.
inline constexpr std::string_view kReportSuffix = ".report.html";
std::string ReportPathFor(const std::string& savedPath);
std::string HistoryPathFor(const std::string& savedPath);
