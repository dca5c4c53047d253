// The cost of the history to a save: a save (the league written, its report and its history
// beside it) in a folder of 150 seasons saved under their own names, each read from the one
// before, against the same save in a folder of one season. After the runs it prints the ratio of
// the medians (the goal is at most 2) and the largest memory the program held.
// `--seasons=N` takes N seasons in place of 150 (the brief run among the tests takes few).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/sha256.h"
#include "data/team_data_writer.h"
#include "file_text.h"
#include "median_reporter.h"
#include "save/season_files.h"
#include "scripted_screen.h"
#include "test_league.h"

namespace {

const std::filesystem::path kOut =
    std::filesystem::temp_directory_path() / ("kelvoro_history_bench_" + std::to_string(getpid()));

// Saves the off-season of season k in `folder`: read from `read` (none for the first), two
// rookies in for two leavers on every team, saved as `saved` with its report and history.
void SaveSeason(const std::filesystem::path& folder, const std::string& read,
                const std::string& saved, int k) {
    ScriptedScreen screen;
    Game game{screen, SeededRandom(1), KELVORO_SOURCE_DIR};
    game.teams = UniformLeague();
    game.userTeam = 2;
    const LeagueFileStamp stamp = read.empty()
                                      ? LeagueFileStamp{}
                                      : LeagueFileStamp{read, Sha256Hex(ReadBytes(folder / read))};
    game.offSeasonLog = StartOffSeasonLog(game.teams, stamp);
    for (TeamRecord& team : game.teams) {
        team.fielders[kFielderCount].name = "新人野" + std::to_string(k);
        team.pitchers[kPitcherCount].name = "新人投" + std::to_string(k);
    }
    const std::string path = (folder / saved).string();
    const WriteResult written = WriteTeamData(game.teams, 1, path);
    WriteSeasonFiles(game, path, written.sha256);
}

// A folder of `seasons` seasons, season k saved as season-k.txt from season-(k-1).txt.
std::filesystem::path FolderOf(int seasons) {
    const std::filesystem::path folder = kOut / std::to_string(seasons);
    std::filesystem::create_directories(folder);
    for (int k = 1; k <= seasons; ++k) {
        if (k == seasons && k > 1) {
            // The seasons before were saved some time before the newest, as a player's are: the
            // newest report finds their files as they settled.
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        }
        SaveSeason(folder, k == 1 ? "" : "season-" + std::to_string(k - 1) + ".txt",
                   "season-" + std::to_string(k) + ".txt", k);
    }
    return folder;
}

// The files a save of `name` leaves in `folder`: the league, its report and history, and the
// backups of a save over them.
void RemoveSave(const std::filesystem::path& folder, const std::string& name) {
    for (const char* suffix : {"", ".bak", ".report.html", ".report.html.bak", ".history.html"}) {
        std::filesystem::remove(folder / (name + suffix));
    }
}

// The next season's save in the folder of `seasons`, each time beside those seasons alone: what
// the save before left is removed untimed, so that no save is a replay of another.
void NextSave(benchmark::State& state, const std::filesystem::path& folder, int seasons) {
    const std::string read = "season-" + std::to_string(seasons) + ".txt";
    for (auto _ : state) {
        SaveSeason(folder, read, "next.txt", seasons + 1);
        state.PauseTiming();
        RemoveSave(folder, "next.txt");
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    int seasons = 150;
    constexpr std::string_view kSeasonsFlag = "--seasons=";
    if (argc > 1 && std::string_view(argv[argc - 1]).starts_with(kSeasonsFlag)) {
        seasons =
            std::stoi(std::string(std::string_view(argv[--argc]).substr(kSeasonsFlag.size())));
    }
    const std::string many = "SaveBeside/" + std::to_string(seasons);
    Repeated(benchmark::RegisterBenchmark("SaveBeside/1", NextSave, FolderOf(1), 1));
    Repeated(benchmark::RegisterBenchmark(many.c_str(), NextSave, FolderOf(seasons), seasons));
    // The runs of the two saves taken in turns, so that a machine's load falls on both alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* one = reporter.Median("SaveBeside/1");
    const auto* beside = reporter.Median(many);
    if (one != nullptr && beside != nullptr) {
        std::cout << "a save beside " << seasons << " seasons = " << Ratio(beside->wall / one->wall)
                  << " x a save beside one in wall time (goal <= 2), "
                  << Ratio(beside->cpu / one->cpu) << " x in CPU time\n";
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "the most memory held: " << usage.ru_maxrss / 1024 << " MB (goal < 64)\n";
    std::filesystem::remove_all(kOut);
    return 0;
}
