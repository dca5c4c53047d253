// The marginal cost of one more off-season in `kelvoro-autoplay --games`: the tool run with one
// game and with many, each run's CPU time taken from the finished process, against converting
// the league's bytes from code page 932 with iconv alone. After the runs it prints
// (t(many) - t(1)) / (many - 1) as a multiple of the conversion (medians; the goal is at most 4).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "iconv_reference.h"
#include "median_reporter.h"

extern char** environ;

namespace {

constexpr int kManyGames = 201;
const std::string kLeague = std::string(KELVORO_SOURCE_DIR) + "/samples/league_layout1.txt";
// Where the last game saves: a regular file, as a save must be, in a folder of this run's own, so
// that another run at the same time does not remove it.
const std::filesystem::path kOut =
    std::filesystem::temp_directory_path() / ("kelvoro_autoplay_bench_" + std::to_string(getpid()));

// The CPU time, user and system, of one run of the tool; negative when it failed.
double ToolSeconds(int games) {
    const std::vector<std::string> arguments = {KELVORO_AUTOPLAY_TOOL,
                                                kLeague,
                                                (kOut / "saved.txt").string(),
                                                "--team",
                                                "3",
                                                "--seed",
                                                "7",
                                                "--games",
                                                std::to_string(games),
                                                "--data",
                                                KELVORO_SOURCE_DIR};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Autoplay(benchmark::State& state, int games) {
    for (auto _ : state) {
        const double seconds = ToolSeconds(games);
        if (seconds < 0) {
            state.SkipWithError("kelvoro-autoplay failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::create_directories(kOut);
    for (const int games : {1, kManyGames}) {
        Repeated(benchmark::RegisterBenchmark(("Autoplay/games:" + std::to_string(games)).c_str(),
                                              Autoplay, games))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    Repeated(benchmark::RegisterBenchmark("IconvOnly/league_layout1.txt", IconvOnly, kLeague));
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* one = reporter.Median("Autoplay/games:1");
    const auto* many = reporter.Median("Autoplay/games:" + std::to_string(kManyGames));
    const auto* iconvOnly = reporter.Median("IconvOnly/league_layout1.txt");
    if (one != nullptr && many != nullptr && iconvOnly != nullptr) {
        // Each benchmark reports in its own unit: the games in milliseconds, iconv in nanoseconds.
        const double marginal = (many->wall - one->wall) * 1e6 / (kManyGames - 1);
        std::cout << "one more off-season = " << Ratio(marginal / iconvOnly->cpu)
                  << " x iconv conversion of the league (goal <= 4)\n";
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(kOut);
    return 0;
}
