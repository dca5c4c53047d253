// A whole off-season played in-process by the scripted user of the golden games, against only
// loading and saving the same league. After the runs it prints, per league, how many times the
// load and save the off-season takes (medians; the goal is at most 1.5 in CPU time). Saving
// waits for the disk, which only the wall time shows. Beside it, the same ratio for the file work
// alone that every off-season does: the load, the save, the folder's reports read for the history
// and the off-season's report and history written beside the league, their pages made beforehand,
// so nothing of the rules is timed but the files; and the off-season against that file work of
// its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/file_replace.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "file_text.h"
#include "median_reporter.h"
#include "report/off_season_report.h"
#include "report/season_chain.h"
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

// A folder of this run's own: another run at the same time removes its own when it ends, and a
// save into a folder gone would ask for another name again and again.
const std::filesystem::path kOut =
    std::filesystem::temp_directory_path() / ("kelvoro_bench_" + std::to_string(getpid()));

std::vector<ScriptStep> SeasonScript(const Season& season) {
    std::string script = ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/tests/flow/golden/" +
                                   season.name + ".script");
    script = ReplaceAll(script, "{samples}", std::string(KELVORO_SOURCE_DIR) + "/samples");
    return ParseScript(ReplaceAll(script, "{out}", kOut.string()));
}

// The scripted player as a headless off-season has it: no window is drawn, so the screen keeps no
// copy of the lists it opens (the tests' screen copies each one for them to look at).
struct HeadlessScreen : ScriptedScreen {
    HeadlessScreen() { copyTables = false; }
};

void OffSeason(benchmark::State& state, const Season& season) {
    const std::vector<ScriptStep> steps = SeasonScript(season);
    for (auto _ : state) {
        HeadlessScreen screen;
        Game game(screen, SeededRandom(season.seed), KELVORO_SOURCE_DIR);
        PlayScript(game, screen, steps);
        if (!screen.programEnded) {
            state.SkipWithError("the off-season did not end");
            break;
        }
        benchmark::DoNotOptimize(game.teams);
    }
}

// The page of the report the season's off-season writes.
// The pages the season's save writes beside the league: its report and the history.
struct SeasonPages {
    std::string report;
    std::string history;
};

SeasonPages PagesOf(const Season& season) {
    HeadlessScreen screen;
    Game game(screen, SeededRandom(season.seed), KELVORO_SOURCE_DIR);
    PlayScript(game, screen, SeasonScript(season));
    const std::string saved = (kOut / "saved.txt").string();
    return {ReadBytes(ReportPathFor(saved)), ReadBytes(HistoryPathFor(saved))};
}

// Loads and saves the league; with pages, also reads the folder's reports as the history does and
// writes the pages beside the saved league.
void LoadAndSave(benchmark::State& state, const Season& season, const SeasonPages& pages) {
    const std::string in = std::string(KELVORO_SOURCE_DIR) + "/samples/" + season.league;
    const std::string out = (kOut / "saved.txt").string();
    const bool withPages = !pages.report.empty();
    for (auto _ : state) {
        League teams;
        const bool loaded = LoadLeague(teams, ReadWholeFile(in).bytes).readError == 0;
        const WriteResult saved = loaded ? WriteTeamData(teams, 1, out) : WriteResult{};
        bool written = saved.ok;
        if (written && withPages) {
            benchmark::DoNotOptimize(ChainEndingAt(kOut.string(), saved.sha256));
            written =
                ReplaceFileContents(ReportPathFor(out), pages.report).ok &&
                ReplaceFileContents(HistoryPathFor(out), pages.history, {.keepBackup = false}).ok;
        }
        if (!written) {
            state.SkipWithError("the league did not load or save");
            break;
        }
        benchmark::DoNotOptimize(teams);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::create_directories(kOut);
    for (const Season& season : kSeasons) {
        Repeated(
            benchmark::RegisterBenchmark(("OffSeason/" + season.name).c_str(), OffSeason, season));
        Repeated(benchmark::RegisterBenchmark(("LoadAndSave/" + season.name).c_str(), LoadAndSave,
                                              season, SeasonPages{}));
        Repeated(benchmark::RegisterBenchmark(("FileWork/" + season.name).c_str(), LoadAndSave,
                                              season, PagesOf(season)));
    }
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Season& season : kSeasons) {
        const auto* offSeason = reporter.Median("OffSeason/" + season.name);
        const auto* loadAndSave = reporter.Median("LoadAndSave/" + season.name);
        const auto* fileWork = reporter.Median("FileWork/" + season.name);
        if (offSeason != nullptr && loadAndSave != nullptr) {
            std::cout << season.name
                      << ": off-season = " << Ratio(offSeason->cpu / loadAndSave->cpu)
                      << " x load and save in CPU time (goal <= 1.5), wall time "
                      << Ratio(offSeason->wall / loadAndSave->wall) << " x\n";
        }
        if (fileWork != nullptr && loadAndSave != nullptr) {
            std::cout << season.name << ": its file work alone (load, save, report, history) = "
                      << Ratio(fileWork->cpu / loadAndSave->cpu)
                      << " x load and save in CPU time, wall time "
                      << Ratio(fileWork->wall / loadAndSave->wall) << " x\n";
        }
        if (offSeason != nullptr && fileWork != nullptr) {
            std::cout << season.name << ": off-season = " << Ratio(offSeason->cpu / fileWork->cpu)
                      << " x its file work in CPU time, wall time "
                      << Ratio(offSeason->wall / fileWork->wall) << " x\n";
        }
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(kOut);
    return 0;
}
