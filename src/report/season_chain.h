#pragma once

// The seasons of a league that the reports of one folder prove: the report whose saved league
// has the hash of the league a season read is the season before, and so on back, whatever the
// files are named. A report that is missing or no longer as it was written ends the chain there.

#include <string>
#include <vector>

#include "report/season_record.h"

struct ChainedSeason {
    SeasonRecord record;
    std::string reportName;  // the report's file name in the folder
    int number = 0;          // 1 for the first season of the league
};

struct SeasonChain {
    std::vector<ChainedSeason> seasons;  // the oldest first
    // Where the chain breaks: the season before the oldest one has a number, but its report is
    // not in the folder, or is there but altered (named in `altered`).
    bool broken = false;
    std::string altered;
    // The folder's reports that no longer read as this program wrote them, by file name.
    std::vector<std::string> damaged;

    // The number of the season that follows the chain's newest.
    int NextNumber() const { return seasons.empty() ? 1 : seasons.back().number + 1; }
};

// The chain of the reports in `folder` that ends with the season that saved the league of hash
// `savedSha256`.
SeasonChain ChainEndingAt(const std::string& folder, const std::string& savedSha256);
