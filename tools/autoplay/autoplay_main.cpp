// kelvoro-autoplay: plays the off-season of a league with every team run by rule and saves it.
// Exits 0 when the league and its report are written; 1 when the league is refused, the game ends
// before the save, or the league or a report cannot be written (stderr says which and why; the
// league stays saved when only a report failed); 2 for bad arguments.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "autoplay_game.h"
#include "autoplay_screen.h"
#include "command_line.h"
#include "data/file_replace.h"
#include "data/team_data_reader.h"
#include "data/text_utils.h"
#include "data/utf8_path.h"
#include "draft/rookie_file.h"
#include "flow/game_flow.h"
#include "flow/load_verdict.h"
#include "report/off_season_report.h"

namespace {

constexpr char kUsage[] =
    "使い方: kelvoro-autoplay ファイル 保存先 --team N [--seed S]\n"
    "            [--games K | --seasons K] [--data フォルダ] [--report 写し]\n"
    "        kelvoro-autoplay --version\n"
    "  ファイル     オフシーズンを進めるリーグ（チームデータテキスト）\n"
    "  保存先       リーグを読み込んだときの形式で保存するファイル。そばに\n"
    "               オフシーズンの記録（保存先.report.html）とリーグの歴史\n"
    "               （保存先.history.html）も書き出す\n"
    "  --team N     規則どおりに動かす自分のチーム（1から12）\n"
    "  --seed S     乱数の種（省略すると時計から）\n"
    "  --games K    同じファイルから種 S、S+1、... で K 回進め、最後の回だけを\n"
    "               保存する\n"
    "  --seasons K  種 S、S+1、... で K 年続けて進める。2年目からは前の年に\n"
    "               保存したリーグから進める。保存先が 名前.txt なら、\n"
    "               名前-1.txt から 名前-K.txt に保存する\n"
    "  --data フォルダ\n"
    "               Data/Rookie.dat のあるフォルダ（省略するとこのツールの\n"
    "               フォルダ）\n"
    "  --report 写し\n"
    "               （最後の）オフシーズンの記録の写しを書き出すファイル\n";

// What a player who started the tool from Explorer reads first.
constexpr char kIntroduction[] =
    "kelvoro-autoplay: リーグのオフシーズンを、すべてのチームを規則どおりに\n"
    "動かして最後まで進め、保存します。ゲームの画面は使いません。\n"
    "コマンドプロンプトでこのフォルダに移って使います。使い方は下の表示と\n"
    "README.txt にあります。\n";

struct Options {
    std::string in;
    std::string out;
    int team = 0;
    std::optional<std::uint64_t> seed;
    int games = 1;
    int seasons = 0;  // 0: not asked for
    std::string programFolder;
    std::string reportFile;
};

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    int positional = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--team" && hasValue) {
            if (!ParseNumber(args[++i], options.team)) {
                return std::nullopt;
            }
        } else if (arg == "--seed" && hasValue) {
            std::uint64_t seed = 0;
            if (!ParseNumber(args[++i], seed)) {
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--games" && hasValue) {
            if (!ParseNumber(args[++i], options.games)) {
                return std::nullopt;
            }
        } else if (arg == "--seasons" && hasValue) {
            if (!ParseNumber(args[++i], options.seasons) || options.seasons < 1) {
                return std::nullopt;
            }
        } else if (arg == "--data" && hasValue) {
            options.programFolder = args[++i];
        } else if (arg == "--report" && hasValue) {
            options.reportFile = args[++i];
            if (options.reportFile.empty()) {
                return std::nullopt;
            }
        } else if (arg.empty() || arg.starts_with("--") || positional == 2) {
            return std::nullopt;
        } else {
            (positional++ == 0 ? options.in : options.out) = arg;
        }
    }
    if (positional != 2 || options.team < 1 || options.team > kTeamCount || options.games < 1 ||
        (options.seasons > 0 && options.games > 1)) {
        return std::nullopt;
    }
    return options;
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void PrintMessage(const AutoplayScreen::Message& message) {
    std::string text = message.text;
    for (char& c : text) {
        c = c == '\r' ? '\n' : c;
    }
    std::cerr << message.title << ": " << text << "\n";
}

// Reads the league as the game's loader does; a refused league is reported as the game's message
// reports it, with the first place that failed. The stamp names the file and the hash of its
// bytes.
std::optional<LeagueFileStamp> LoadLeagueFile(const std::string& path, League& league) {
    const LoadVerdict verdict = LoadAsTheGameDoes(league, path);
    if (verdict.readError != 0) {
        PrintMessage({RefusalText(verdict), ReadErrorOf(verdict.readError).title});
        return std::nullopt;
    }
    return verdict.read;
}

// Writes the report the save of the league at `saved` wrote beside it to `file` as well, byte for
// byte (it carries the seasons the folder proved then); false, said on stderr, when it cannot.
bool WriteReportCopy(const std::string& saved, const std::string& file) {
    const WholeFile report = ReadWholeFile(ReportPathFor(saved));
    const FileReplaceResult written =
        report.status != WholeFile::Status::Read
            ? FileReplaceResult{false, "保存したシーズンオフの記録を読めませんでした。"}
            : ReplaceFileContents(file, report.bytes);
    if (!written.ok) {
        std::cerr << file << ": " << written.reason << "\n";
    }
    return written.ok;
}

// The league is saved but a page beside it is not: said as the game's message says it.
bool SaidPagesNotWritten(const AutoplayScreen& screen) {
    if (screen.reportFailure.text.empty()) {
        return false;
    }
    PrintMessage(screen.reportFailure);
    return true;
}

// Where season k of --seasons saves: OUT with "-k" before its extension.
std::string SeasonPath(const std::string& out, int season) {
    const std::filesystem::path path = PathFromUtf8(out);
    const std::string name =
        Utf8FromPath(path.stem()) + "-" + std::to_string(season) + Utf8FromPath(path.extension());
    return Utf8FromPath(path.parent_path() / PathFromUtf8(name));
}

// --seasons: off-season after off-season, each from the league the one before saved, so that the
// folder of OUT holds every season's league and report and the history of them all.
int PlaySeasons(const Options& options, const std::string& programFolder, std::uint64_t firstSeed,
                const RookieFile* rookies, League league, LeagueFileStamp read) {
    for (int season = 1; season <= options.seasons; ++season) {
        const std::string out = SeasonPath(options.out, season);
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(season - 1);
        AutoplayScreen screen(options.team);
        screen.savePath = out;
        Game state(screen, SeededRandom(seed), programFolder);
        state.rookieFile = rookies;
        const AutoplayRun run = PlayOffSeason(state, screen, league, read);
        if (run.end == AutoplayRun::End::Failed) {
            PrintMessage(run.message);
            return 1;
        }
        std::cout << season << "年目 " << Utf8FromPath(PathFromUtf8(out).filename())
                  << "\n乱数の種 " << seed << "\n"
                  << OffSeasonReport(state, league);
        if (SaidPagesNotWritten(screen)) {
            return 1;
        }
        if (season == options.seasons) {
            return options.reportFile.empty() || WriteReportCopy(out, options.reportFile) ? 0 : 1;
        }
        const std::optional<LeagueFileStamp> saved = LoadLeagueFile(out, league);
        if (!saved) {
            return 1;
        }
        read = *saved;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = ToolArguments(argc, argv);
    HoldOwnConsoleWindow(kIntroduction);
    if (PrintVersionIfAsked(args, "kelvoro-autoplay")) {
        return 0;
    }
    const std::optional<Options> options = ParseOptions(args);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string programFolder =
        options->programFolder.empty() ? ExecutableFolder(argv[0]) : options->programFolder;
    const std::uint64_t firstSeed = options->seed ? *options->seed : ClockSeed();
    // Every game starts from one reading of the league and draws its class from one reading of
    // the rookie file; a class of the player's own beside it each game reads as the game does. A
    // refused league is reported as the game's loader reports it; a rookie file or a class that
    // cannot be used, by the first game's draft as in the game.
    League league;
    const std::optional<LeagueFileStamp> read = LoadLeagueFile(options->in, league);
    if (!read) {
        return 1;
    }
    const std::optional<RookieFile> rookies =
        HasRookieClass(programFolder)
            ? std::nullopt
            : LoadRookieFile(MakePathFile(programFolder, kRookieFilePath));
    if (options->seasons > 0) {
        return PlaySeasons(*options, programFolder, firstSeed, rookies ? &*rookies : nullptr,
                           league, *read);
    }

    for (int game = 1; game <= options->games; ++game) {
        const bool last = game == options->games;
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(game - 1);
        AutoplayScreen screen(options->team);
        screen.savePath = last ? options->out : std::string();
        Game state(screen, SeededRandom(seed), programFolder);
        state.rookieFile = rookies ? &*rookies : nullptr;
        const AutoplayRun run = PlayOffSeason(state, screen, league, *read);
        if (run.end == AutoplayRun::End::Failed) {
            PrintMessage(run.message);
            return 1;
        }
        if (last) {
            std::cout << "乱数の種 " << seed << "\n" << OffSeasonReport(state, league);
            if (SaidPagesNotWritten(screen) ||
                (!options->reportFile.empty() &&
                 !WriteReportCopy(options->out, options->reportFile))) {
                return 1;
            }
        }
    }
    return 0;
}
