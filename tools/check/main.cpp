// kelvoro-check FILE [--write OUT [--arrange]]
// kelvoro-check --rookies FILE
// kelvoro-check --version
//
// Tells whether the game accepts a team data text, reading it exactly as the game's loader does,
// in Japanese for the player at a command prompt, the file named first (it may have been dropped
// on the tool). Accepted: "FILE: ゲームが読み込めます（レイアウト1）" and exit 0; with --write the
// league is written to OUT as the game saves it (--arrange orders the pitching staffs first, as
// saving does). Refused: "FILE: ゲームは読み込めません", the game's read error and one line for
// each place that failed; exits 1. With --rookies, FILE is a rookie file (Data/Rookie.dat),
// checked as the draft checks it. Bad arguments: prints the usage and exits 2.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "data/team_data_writer.h"
#include "draft/rookie_file.h"
#include "flow/load_verdict.h"

namespace {

constexpr char kUsage[] =
    "使い方: kelvoro-check ファイル [--write 書き出し先 [--arrange]]\n"
    "        kelvoro-check --rookies ファイル\n"
    "        kelvoro-check --version\n"
    "  ファイル            確かめるチームデータテキスト\n"
    "  --write 書き出し先  読み込めたリーグを、ゲームが保存するとおりに書き出す\n"
    "  --arrange           書き出す前に、保存と同じく各チームの投手を並べ替える\n"
    "  --rookies           ファイルを新人のファイル（Data/Rookie.dat）として、\n"
    "                      ドラフトと同じく確かめる\n"
    "  --version           バージョンを表示する\n";

// What a player who started the tool from Explorer reads first.
constexpr char kIntroduction[] =
    "kelvoro-check: チームデータテキストをゲームが読み込めるかを確かめ、\n"
    "読み込めないときはどのチームの何行目のどの列がおかしいかを表示します。\n"
    "コマンドプロンプトでこのフォルダに移り「kelvoro-check.exe ファイル名」と\n"
    "打つか、チームデータテキストをこの kelvoro-check.exe の上にドロップします。\n";

struct Arguments {
    std::string file;
    std::optional<std::string> writeTo;
    bool arrange = false;
    bool rookies = false;
};

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args) {
    Arguments arguments;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view argument = args[i];
        if (argument == "--write" && i + 1 < args.size() && !arguments.writeTo) {
            arguments.writeTo = args[++i];
        } else if (argument == "--arrange" && !arguments.arrange) {
            arguments.arrange = true;
        } else if (argument == "--rookies" && !arguments.rookies) {
            arguments.rookies = true;
        } else if (!argument.starts_with("--") && !haveFile) {
            arguments.file = argument;
            haveFile = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveFile || (arguments.arrange && !arguments.writeTo) ||
        (arguments.rookies && arguments.writeTo)) {
        return std::nullopt;
    }
    return arguments;
}

int CheckRookieFile(const std::string& file) {
    const std::vector<std::string> report = RookieFileReport(file);
    if (report.empty()) {
        std::cout << file << ": ドラフトに使えます（名前" << kRookieNameLines << "行、野手"
                  << kRookieFielderLines << "行、投手" << kRookiePitcherLines << "行）\n";
        return 0;
    }
    std::cout << file << ": ドラフトには使えません\n";
    for (const std::string& line : report) {
        std::cout << line << '\n';
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = ToolArguments(argc, argv);
    HoldOwnConsoleWindow(kIntroduction);
    if (PrintVersionIfAsked(args, "kelvoro-check")) {
        return 0;
    }
    const std::optional<Arguments> arguments = ParseArguments(args);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }

    if (arguments->rookies) {
        return CheckRookieFile(arguments->file);
    }

    League teams;
    const LoadVerdict verdict = LoadAsTheGameDoes(teams, arguments->file);
    if (verdict.readError != 0) {
        std::cout << arguments->file << ": ゲームは読み込めません\n";
        for (const std::string& line : verdict.report) {
            std::cout << line << '\n';
        }
        return 1;
    }
    std::cout << arguments->file << ": ゲームが読み込めます（レイアウト" << verdict.layout
              << "）\n";

    if (arguments->writeTo) {
        if (arguments->arrange) {
            ArrangePitchingStaff(teams);
        }
        const WriteResult result = WriteTeamData(teams, 1, *arguments->writeTo);
        if (!result.ok) {
            std::cerr << *arguments->writeTo << ": " << result.reason << '\n';
            return 1;
        }
    }
    return 0;
}
