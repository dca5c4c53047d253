#pragma once

// The seasons of a league that the reports of one folder prove: the report whose saved league
// has the hash of the league a season read is the season before, and so on back, whatever the
// files are named. Where the report of a season is no longer in the folder (a league saved over
// the one it read replaces that league's report), the chain goes on with the records of the
// seasons before that the last report found carries. A report that is no longer as it was
// written ends the chain there.

#include <string>
#include <vector>

#include "data/folder_files.h"
#include "report/season_page.h"
#include "report/season_record.h"

struct ChainedSeason {
    SeasonRecord record;     // with no earlier seasons of its own
    std::string reportName;  // the report's file name in the folder; empty for a season known
                             // only from a later report
    std::string carriedBy;   // for such a season, the report that carried its record
    int number = 0;          // 1 for the first season of the league
};

struct SeasonChain {
    std::vector<ChainedSeason> seasons;  // the oldest first
    // Where the chain breaks: the season before the oldest one has a number, but neither its
    // report nor a later one tells it, or its report is there but altered (named in `altered`).
    bool broken = false;
    std::string altered;
    // The folder's reports that no longer read as this program wrote them, by file name.
    std::vector<std::string> damaged;
    // Reports of a season of the chain that read another league than the later report that
    // carried the season says it read: the carried record was taken instead.
    std::vector<std::string> disagreeing;

    // The number of the season that follows the chain's newest.
    int NextNumber() const { return seasons.empty() ? 1 : seasons.back().number + 1; }
};

// A report of a folder: its file name and what its page holds.
struct FolderReport {
    std::string name;
    PageRecord page;
};

// The reports of a folder as one reading within its budget found them (ReadFolderFiles): those
// read, by file name, and the files named like a report that were not read, with the reason.
struct FolderReports {
    std::vector<FolderReport> reports;
    std::vector<SkippedFile> skipped;
};

// Every report of the folder (NAME.report.html).
FolderReports ReportsIn(const std::string& folder);
// Puts `report` among the folder's reports, in place of one of the same name.
void PutReport(std::vector<FolderReport>& reports, FolderReport report);

// The chain of the reports that ends with the season that saved the league of hash
// `savedSha256`.
SeasonChain ChainOf(const std::vector<FolderReport>& reports, const std::string& savedSha256);
// The same of the reports in `folder`.
SeasonChain ChainEndingAt(const std::string& folder, const std::string& savedSha256);

// The chain's seasons as the report of the season after them carries them: each numbered as the
// chain numbers it, the newest kMostEarlierSeasons of them.
std::vector<SeasonRecord> EarlierSeasonsOf(const SeasonChain& chain);
