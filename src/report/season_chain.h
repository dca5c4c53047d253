#pragma once

// The seasons of a league that the reports of one folder prove, whatever the files are named:
// each season's record names the league the season before saved (`continues`), so the chain
// goes back from the newest season to the first. A season is known from a report of its own, a
// report's .bak, or the record a later report carries; a report whose record was edited counts
// as gone, so it costs no more seasons than deleting it would.
//
// A save numbers its season from the season its league read continues: the one that saved that
// very file, else the one that read it (a replay of that season from the same file, an undo by
// NAME.bak), else the one whose league has the same teams and most of their players
// (roster_match.h), since the baseball game changes the file's bytes between off-seasons.

#include <string>
#include <vector>

#include "data/folder_files.h"
#include "report/season_page.h"
#include "report/season_record.h"

struct ChainedSeason {
    SeasonRecord record;  // with no earlier seasons and no roster of its own
    // Every report of the season in the folder, .bak included, the one named after its league
    // first; empty for a season known only from a later report.
    std::vector<std::string> reports;
    std::string carriedBy;  // for such a season, the report that carried its record
    int number = 0;         // 1 for the first season of the league
};

// A season that another one played again and so replaced (an undo by NAME.bak, a replay from
// the same file): it continued the same season as the one of the chain.
struct UndoneSeason {
    int number = 0;
    SaveTime savedAt;
    std::string report;  // its report in the folder, or the report that carried it
};

// A file named like a report that the history did not use, and why.
struct UnusedReport {
    enum class Why {
        Edited,       // its record was changed after the save
        Unreadable,   // a record that is not as this program writes it
        NoRecord,     // a page without a season's record: not a report of this program
        OtherLeague,  // a season of another league or another history
    };
    std::string name;
    Why why = Why::OtherLeague;
};

struct SeasonChain {
    std::vector<ChainedSeason> seasons;  // the oldest first
    // The season before the oldest one has a number, but no report of the folder tells it.
    bool broken = false;
    // Reports of a season of the chain that read another league than the later report that
    // carried the season says it read: the carried record was taken instead.
    std::vector<std::string> disagreeing;
    std::vector<std::string> pagesEdited;  // reports used whose page was edited around the record
    std::vector<UndoneSeason> undone;
    std::vector<UnusedReport> unused;
    std::vector<SkippedFile> unread;  // files named like a report that the folder's reading
                                      // left unread, with the reason

    // The number of the season that follows the chain's newest.
    int NextNumber() const { return seasons.empty() ? 1 : seasons.back().number + 1; }
};

// A report of a folder: its file name and what its page holds.
struct FolderReport {
    std::string name;
    PageRecord page;
    std::string stamp;  // its file's, as the reading found it (FolderFile::stamp)
};

// The reports of a folder as one reading within its budget found them (ReadFolderFiles): those
// read, by file name, and the files named like a report that were not read, with the reason.
struct FolderReports {
    std::vector<FolderReport> reports;
    std::vector<SkippedFile> skipped;
};

// Every report of the folder (NAME.report.html and NAME.report.html.bak). Where the report of
// the league `read` saved that very league, the reports it found in the folder that still are as
// they were are taken from the seasons it carries, unread: a save then reads one report, not the
// history's every one.
FolderReports ReportsIn(const std::string& folder, const LeagueFileStamp& read = {});
// The reports of the chain as the folder's reading found them (`reports`, by name), for the
// report of the season after it (AppendSeasonRecordBlocks).
std::vector<KnownReport> KnownReportsOf(const SeasonChain& chain,
                                        const std::vector<FolderReport>& reports);
// Puts `report` among the folder's reports, in place of one of the same name.
void PutReport(std::vector<FolderReport>& reports, FolderReport report);

// The chain of the reports that ends with the season that saved the league of hash
// `savedSha256`.
SeasonChain ChainOf(const std::vector<FolderReport>& reports, const std::string& savedSha256);
// The same of the reports in `folder`, with the files it left unread.
SeasonChain ChainEndingAt(const std::string& folder, const std::string& savedSha256);

// The season that a league read continues, as a save numbers it.
struct Continuation {
    SeasonChain chain;      // the seasons before the new one
    std::string continues;  // the hash of the league the newest of them saved
    SeasonJoin joined;
};
Continuation ContinuationOf(const std::vector<FolderReport>& reports, const LeagueFileStamp& read,
                            const LeagueRoster& roster);

// The chain's seasons as the report of the season after them carries them: each numbered as the
// chain numbers it, the newest kMostEarlierSeasons of them.
std::vector<SeasonRecord> EarlierSeasonsOf(const SeasonChain& chain);
