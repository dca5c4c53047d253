#include "save/save_team_state.h"

#include <filesystem>
#include <system_error>

#include "data/utf8_path.h"
#include "report/off_season_report.h"
#include "save/season_files.h"

namespace {

constexpr char kLineBreak[] = "\r";
constexpr char kExtension[] = "txt";

SaveFileRequest TeamDataSaveRequest() {
    // The error_code form reports a failure instead of throwing; the dialog then simply gets an
    // empty initial folder.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return SaveFileRequest{
        .filters = {{std::string("ベストプレープロ野球 チームデータテキスト") + "(*." + kExtension +
                         ")",
                     std::string("*.") + kExtension},
                    {"全てのファイル(*.*)", "*.*"}},
        .initialFolder = error ? std::string() : Utf8FromPath(folder),
        .title = "保存ファイル名の指定",
        .defaultExtension = kExtension,
    };
}

// The report and the history go beside the league, so their file names alone say where they
// are; each name starts a line of its own, so that the box breaks none that fits its width. A page
// that could not be written takes nothing from the save; the message says why.
std::string CompletionText(const std::string& path, const SeasonFilesWritten& written) {
    const std::string name = Utf8FromPath(PathFromUtf8(path).filename());
    std::string pages;
    if (!written.report.ok) {
        pages = kReportNotWritten + std::string(kLineBreak) + written.report.reason;
    } else {
        pages = "シーズンオフの記録:" + std::string(kLineBreak) + ReportPathFor(name) + kLineBreak;
        pages += written.history.ok
                     ? "リーグの歴史:" + std::string(kLineBreak) + HistoryPathFor(name)
                     : kHistoryNotWritten + std::string(kLineBreak) + written.history.reason;
    }
    return std::string("チームデータのテキストファイルの保存を完了しました。") + kLineBreak +
           "ファイル名は、" + kLineBreak + path + " です。" + kLineBreak +
           "このファイルをベストプレープロ野球で読み込んで下さい。" + kLineBreak + pages;
}

// The league stays in memory when a path fails, so the player can simply choose another one.
std::string FailureText(const std::string& path, const std::string& reason) {
    return std::string("ファイルを保存できませんでした。") + kLineBreak + path + kLineBreak +
           reason + kLineBreak + "別のファイル名を指定してください。";
}

}  // namespace

void SaveTeamState(Game& game) {
    game.screen.ShowMessage(std::string("チームの状態をテキストファイルに保存します。") +
                                kLineBreak + "ファイル名を指定してください。",
                            MessageButtons::Ok, kSaveTitle);
    const SaveFileRequest request = TeamDataSaveRequest();
    for (;;) {
        const std::string path = game.screen.SaveFileDialog(request);
        if (path.empty()) {
            if (game.screen.ShowMessage("データを保存しません。よろしいですか？",
                                        MessageButtons::YesNo, kSaveTitle) == MessageResult::Yes) {
                break;
            }
            continue;
        }
        ArrangePitchingStaff(game.teams);
        const SavedLeague saved = SaveLeagueWithPages(game, path);
        if (!saved.league.ok) {
            game.screen.ShowMessage(FailureText(path, saved.league.reason), MessageButtons::Ok,
                                    kSaveTitle);
            continue;
        }
        game.screen.ShowMessage(CompletionText(path, saved.pages), MessageButtons::Ok,
                                kSaveDoneTitle);
        break;
    }
    MarkStepDone(game);
}
