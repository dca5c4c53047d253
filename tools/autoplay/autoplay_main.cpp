// kelvoro-autoplay: plays the off-season of a league with every team run by rule and saves it.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "autoplay_game.h"
#include "autoplay_screen.h"
#include "command_line.h"
#include "data/team_data_reader.h"
#include "data/text_utils.h"
#include "draft/rookie_file.h"
#include "flow/game_flow.h"
#include "report/off_season_report.h"

namespace {

constexpr char kUsage[] =
    "usage: kelvoro-autoplay IN OUT --team N [--seed S] [--games K] [--data DIR] [--report FILE]\n"
    "       kelvoro-autoplay --version\n"
    "  IN        the team data text to load\n"
    "  OUT       where the league is saved, in the layout it was read in, with the report of\n"
    "            the off-season beside it as OUT.report.html\n"
    "  --team N  the team 1..12 the rules command for the user\n"
    "  --seed S  the random seed (default: from the clock)\n"
    "  --games K play K off-seasons from IN with seeds S, S+1, ... and save only the last\n"
    "  --data DIR  the program folder holding Data/Rookie.dat (default: this tool's folder)\n"
    "  --report FILE  the report of the (last) off-season written to FILE as well\n";

// What a player who started the tool from Explorer reads first.
constexpr char kIntroduction[] =
    "kelvoro-autoplay: リーグのオフシーズンを、すべてのチームを規則どおりに\n"
    "動かして最後まで進め、保存します。ゲームの画面は使いません。\n"
    "コマンドプロンプトでこのフォルダに移って使います。使い方は下の usage と\n"
    "README.txt にあります。\n";

struct Options {
    std::string in;
    std::string out;
    int team = 0;
    std::optional<std::uint64_t> seed;
    int games = 1;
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
    if (positional != 2 || options.team < 1 || options.team > kTeamCount || options.games < 1) {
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
    // the rookie file. A refused league is reported as the game's loader reports it; a rookie
    // file that cannot be read, by the first game's draft as in the game.
    League league;
    if (const int readError = LoadLeague(league, ReadWholeFile(options->in)).readError;
        readError != 0) {
        const ReadErrorMessage error = ReadErrorOf(readError);
        PrintMessage({error.text, error.title});
        return 1;
    }
    const std::optional<RookieFile> rookies =
        LoadRookieFile(MakePathFile(programFolder, "Data/Rookie.dat"));

    for (int game = 1; game <= options->games; ++game) {
        const bool last = game == options->games;
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(game - 1);
        AutoplayScreen screen(options->team);
        screen.savePath = last ? options->out : std::string();
        Game state(screen, SeededRandom(seed), programFolder);
        state.rookieFile = rookies ? &*rookies : nullptr;
        const AutoplayRun run = PlayOffSeason(state, screen, league);
        if (run.end == AutoplayRun::End::Failed) {
            PrintMessage(run.message);
            return 1;
        }
        if (last) {
            std::cout << "seed " << seed << "\n" << OffSeasonReport(state, run, league);
            if (!options->reportFile.empty()) {
                const FileReplaceResult written = WriteOffSeasonReport(state, options->reportFile);
                if (!written.ok) {
                    std::cerr << options->reportFile << ": " << written.reason << "\n";
                    return 1;
                }
            }
        }
    }
    return 0;
}
