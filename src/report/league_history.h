#pragma once

// The history of a league on one page, NAME.history.html beside the league saved last: every
// season the folder's reports prove (season_chain.h), each team's strength totals over them as
// line charts, the commanded team's rank and what its off-seasons did, and a link to each
// season's report, or the later report that told a season whose own is gone. Made from the
// reports alone, so it is simply written again at every save.

#include <string>

#include "report/season_chain.h"

// The page of a chain of at least one season.
std::string LeagueHistoryHtml(const SeasonChain& chain);
