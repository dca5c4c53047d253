#include "save/season_files.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "data/file_replace.h"
#include "data/utf8_path.h"
#include "report/league_history.h"
#include "report/off_season_report.h"
#include "report/save_time.h"
#include "report/season_chain.h"
#include "report/season_page.h"

namespace {

// What the history says when the report just written does not begin it: a fault of the program.
constexpr char kNoSeasonOfItsOwn[] = "書き込んだシーズンオフの記録から歴史を作れませんでした。";

}  // namespace

SeasonFilesWritten WriteSeasonFiles(Game& game, const std::string& savedPath,
                                    const std::string& savedSha256) {
    const std::filesystem::path saved = PathFromUtf8(savedPath);
    const std::string folderName =
        saved.has_parent_path() ? Utf8FromPath(saved.parent_path()) : ".";
    OffSeasonLog& log = game.offSeasonLog;
    log.saved = {Utf8FromPath(saved.filename()), savedSha256};
    log.savedAt = CurrentSaveTime();
    // The seasons before this one, which its report carries: the history then survives the
    // report of the season before being replaced, as saving over the league read does.
    FolderReports folder = ReportsIn(folderName, log.read);
    std::vector<FolderReport>& reports = folder.reports;
    const Continuation before = ContinuationOf(reports, log.read, log.readRoster);
    log.season = before.chain.NextNumber();
    log.continues = before.continues;
    log.joined = before.joined;

    SeasonFilesWritten written;
    const std::string reportPath = ReportPathFor(savedPath);
    std::vector<SeasonRecord> earlier = EarlierSeasonsOf(before.chain);
    // The files' stamps are the folder's own: a run that must write the same bytes every time
    // lists none, and its next save reads every report.
    const std::string report = OffSeasonReportHtml(
        game.teams, game.userTeam, log, earlier,
        SaveTimeIsFixed() ? std::vector<KnownReport>{} : KnownReportsOf(before.chain, reports));
    written.report = ReplaceFileContents(reportPath, report);
    if (written.report.ok) {
        // The folder's reports with this season's as it was written, in place of the one it
        // replaced: the folder is read once, since every report carries its seasons, and another
        // save of the same name may have replaced the file since.
        const std::string reportName = ReportPathFor(log.saved.name);
        const auto replaced =
            std::find_if(reports.begin(), reports.end(),
                         [&reportName](const FolderReport& old) { return old.name == reportName; });
        if (replaced != reports.end()) {
            // The report replaced is the .bak now, and still tells its season.
            FolderReport backup = *replaced;
            backup.name += ".bak";
            PutReport(reports, std::move(backup));
        }
        // Its carried seasons are those just given it, as read from the folder's reports.
        PageRecord page = RecordOfPageHead(report);
        page.record.earlier = std::move(earlier);
        page.carriedRead = true;
        PutReport(reports, {reportName, std::move(page), ""});
        SeasonChain chain = ChainOf(reports, savedSha256);
        std::copy_if(folder.skipped.begin(), folder.skipped.end(), std::back_inserter(chain.unread),
                     [&reportName](const SkippedFile& file) { return file.name != reportName; });
        written.history = chain.seasons.empty() ? FileReplaceResult{false, kNoSeasonOfItsOwn}
                                                : ReplaceFileContents(HistoryPathFor(savedPath),
                                                                      LeagueHistoryHtml(chain),
                                                                      {.keepBackup = false});
    }
    return written;
}

SavedLeague SaveLeagueWithPages(Game& game, const std::string& path,
                                const std::function<void()>& betweenLeagueAndPages) {
    const SaveLock turn(path);
    SavedLeague saved;
    saved.league = turn.Held() ? WriteTeamData(turn, game.teams, game.userTeam, path)
                               : WriteResult{false, turn.Reason(), {}};
    if (saved.league.ok) {
        if (betweenLeagueAndPages) {
            betweenLeagueAndPages();
        }
        saved.pages = WriteSeasonFiles(game, path, saved.league.sha256);
    }
    return saved;
}
