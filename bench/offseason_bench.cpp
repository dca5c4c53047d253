// A whole off-season played in-process by the scripted user of the golden games, against only
// loading and saving the same league. After the runs it prints, per league, how many times the
// load and save the off-season takes (the goal is at most 2).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "file_text.h"
#include "scripted_game.h"
#include "scripted_screen.h"

namespace {

struct Season {
    std::string name;    // the golden script
    std::string league;  // the sample it loads
    std::uint64_t seed;
};

const std::vector<Season> kSeasons = {{"layout1_team3", "league_layout1.txt", 11},
                                      {"layout2_team8", "league_layout2.txt", 23}};

const std::filesystem::path kOut = std::filesystem::temp_directory_path() / "kelvoro_bench";

std::vector<ScriptStep> SeasonScript(const Season& season) {
    std::string script =
        ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/tests/golden/" + season.name + ".script");
    script = ReplaceAll(script, "{samples}", std::string(KELVORO_SOURCE_DIR) + "/samples");
    return ParseScript(ReplaceAll(script, "{out}", kOut.string()));
}

void OffSeason(benchmark::State& state, const Season& season) {
    const std::vector<ScriptStep> steps = SeasonScript(season);
    for (auto _ : state) {
        ScriptedScreen screen;
        Game game(screen, SeededRandom(season.seed), KELVORO_SOURCE_DIR);
        PlayScript(game, screen, steps);
        if (!screen.programEnded) {
            state.SkipWithError("the off-season did not end");
            break;
        }
        benchmark::DoNotOptimize(game.teams);
    }
}

void LoadAndSave(benchmark::State& state, const Season& season) {
    const std::string in = std::string(KELVORO_SOURCE_DIR) + "/samples/" + season.league;
    const std::string out = (kOut / "saved.txt").string();
    for (auto _ : state) {
        const int layout = HeaderLayout(FirstHeaderLine(in));
        League teams;
        ReadTeamData(teams, in, layout);
        if (CheckTeamData(teams) != layout || !WriteTeamData(teams, 1, out).ok) {
            state.SkipWithError("the league did not load or save");
            break;
        }
        benchmark::DoNotOptimize(teams);
    }
}

// The console report, plus the wall and CPU time per iteration of every run for the ratios at the
// end: with --benchmark_repetitions the medians, which a busy machine disturbs least. Saving waits
// for the disk, which only the wall time shows.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double iterations = static_cast<double>(run.iterations);
                Times& times = times_[run.run_name.function_name];
                times.wall.push_back(run.real_accumulated_time / iterations);
                times.cpu.push_back(run.cpu_accumulated_time / iterations);
            }
        }
    }

    void PrintRatios(std::ostream& out) const {
        for (const Season& season : kSeasons) {
            const auto offSeason = times_.find("OffSeason/" + season.name);
            const auto loadAndSave = times_.find("LoadAndSave/" + season.name);
            if (offSeason != times_.end() && loadAndSave != times_.end()) {
                std::ostringstream ratio;
                ratio.precision(2);
                ratio << std::fixed
                      << Median(offSeason->second.wall) / Median(loadAndSave->second.wall)
                      << " x load and save (goal <= 2), CPU time "
                      << Median(offSeason->second.cpu) / Median(loadAndSave->second.cpu) << " x";
                out << season.name << ": off-season = " << ratio.str() << "\n";
            }
        }
    }

  private:
    struct Times {
        std::vector<double> wall;
        std::vector<double> cpu;
    };

    static double Median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::create_directories(kOut);
    for (const Season& season : kSeasons) {
        benchmark::RegisterBenchmark(("OffSeason/" + season.name).c_str(), OffSeason, season);
        benchmark::RegisterBenchmark(("LoadAndSave/" + season.name).c_str(), LoadAndSave, season);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    std::filesystem::remove_all(kOut);
    return 0;
}
