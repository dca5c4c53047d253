// A save in a folder another user has filled to cost it the most, against the same save in an
// ordinary folder (the league and one report of the season before beside it): the league, its
// report and its history written as the game writes them. The hostile folders hold 200 hard
// links to one report of 16 MiB, or one report of a single object of 250,000 keys. After the
// runs it prints how many times the ordinary save each costs (medians, CPU and wall time).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "data/sha256.h"
#include "hostile_reports.h"
#include "median_reporter.h"
#include "save/season_files.h"
#include "scripted_screen.h"
#include "test_league.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;

// Folders of this run's own, removed when it ends.
const fs::path kOut = fs::temp_directory_path() / ("kelvoro_hostile_" + std::to_string(getpid()));

enum class Folder { Ordinary, ManyLinks, ManyKeys };

fs::path FolderOf(Folder folder) {
    return kOut / std::to_string(static_cast<int>(folder));
}

// The league saved in the folder with its report and history, as the game saves it.
bool SaveIn(Folder folder) {
    ScriptedScreen screen;
    Game game(screen, SeededRandom(1), KELVORO_SOURCE_DIR);
    game.teams = UniformLeague();
    game.userTeam = 2;
    game.offSeasonLog = StartOffSeasonLog(game.teams, {"read.txt", Sha256Hex("read")});
    const SavedLeague saved = SaveLeagueWithPages(game, (FolderOf(folder) / "league.txt").string());
    return saved.league.ok && saved.pages.report.ok && saved.pages.history.ok;
}

void Save(benchmark::State& state, Folder folder) {
    for (auto _ : state) {
        if (!SaveIn(folder)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// The folders, each with the league saved once already.
void MakeFolders() {
    for (const Folder kind : {Folder::Ordinary, Folder::ManyLinks, Folder::ManyKeys}) {
        fs::create_directories(FolderOf(kind));
    }
    const fs::path links = FolderOf(Folder::ManyLinks);
    WriteBytes(links / "planted.report.html", PaddedReport(ReportOfLargestRecord(), 16u << 20));
    for (int n = 0; n < 200; ++n) {
        fs::create_hard_link(links / "planted.report.html",
                             links / ("planted-" + std::to_string(n) + ".report.html"));
    }
    WriteBytes(FolderOf(Folder::ManyKeys) / "planted.report.html", ReportOfManyKeys(250'000));
    for (const Folder kind : {Folder::Ordinary, Folder::ManyLinks, Folder::ManyKeys}) {
        SaveIn(kind);
    }
}

}  // namespace

int main(int argc, char** argv) {
    MakeFolders();
    Repeated(benchmark::RegisterBenchmark("Save/ordinary folder", Save, Folder::Ordinary));
    Repeated(benchmark::RegisterBenchmark("Save/200 links to a report of 16 MiB", Save,
                                          Folder::ManyLinks));
    Repeated(benchmark::RegisterBenchmark("Save/a report of 250000 keys", Save, Folder::ManyKeys));
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* ordinary = reporter.Median("Save/ordinary folder");
    for (const char* hostile :
         {"Save/200 links to a report of 16 MiB", "Save/a report of 250000 keys"}) {
        const auto* times = reporter.Median(hostile);
        if (ordinary != nullptr && times != nullptr) {
            std::cout << hostile << " = " << Ratio(times->cpu / ordinary->cpu)
                      << " x a save in an ordinary folder in CPU time, wall time "
                      << Ratio(times->wall / ordinary->wall) << " x\n";
        }
    }
    benchmark::Shutdown();
    fs::remove_all(kOut);
    return 0;
}
