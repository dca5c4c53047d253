#include "save/season_files.h"

#include <filesystem>

#include "data/file_replace.h"
#include "data/utf8_path.h"
#include "report/league_history.h"
#include "report/off_season_report.h"
#include "report/save_time.h"
#include "report/season_chain.h"

namespace {

// The report just written could not be read again to begin the history with.
constexpr char kReportNotReadBack[] = "書き込んだシーズンオフの記録を読み直せませんでした。";

}  // namespace

SeasonFilesWritten WriteSeasonFiles(Game& game, const std::string& savedPath,
                                    const std::string& savedSha256) {
    const std::filesystem::path saved = PathFromUtf8(savedPath);
    const std::string folder = saved.has_parent_path() ? Utf8FromPath(saved.parent_path()) : ".";
    OffSeasonLog& log = game.offSeasonLog;
    log.saved = {Utf8FromPath(saved.filename()), savedSha256};
    log.savedAt = CurrentSaveTime();
    // The seasons before this one, which its report carries: the history then survives the
    // report of the season before being replaced, as saving over the league read does.
    std::vector<FolderReport> reports = ReportsIn(folder);
    const SeasonChain before = ChainOf(reports, log.read.sha256);
    log.season = before.NextNumber();

    SeasonFilesWritten written;
    const std::string reportPath = ReportPathFor(savedPath);
    written.report = WriteOffSeasonReport(game, EarlierSeasonsOf(before), reportPath);
    if (written.report.ok) {
        // From the reports as they now are: this season's read back from its file, in place of
        // the one it replaced. The folder is read once, since every report carries its seasons.
        ReadReportAgain(reports, reportPath);
        const SeasonChain chain = ChainOf(reports, savedSha256);
        written.history = chain.seasons.empty() ? FileReplaceResult{false, kReportNotReadBack}
                                                : ReplaceFileContents(HistoryPathFor(savedPath),
                                                                      LeagueHistoryHtml(chain),
                                                                      {.keepBackup = false});
    }
    return written;
}
