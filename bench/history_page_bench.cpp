// Writing the two pages of a save, made in memory with no file read or written: the history
// page of a chain of 150 seasons, and the report page of an off-season played by the scripted
// user of a golden game (without the seasons before it, whose record is another matter). After
// the runs it prints the medians, and the history page against the report page.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "file_text.h"
#include "median_reporter.h"
#include "report/league_history.h"
#include "report/off_season_report.h"
#include "report/season_record.h"
#include "scripted_game.h"
#include "scripted_screen.h"

namespace {

const std::filesystem::path kOut = std::filesystem::temp_directory_path() /
                                   ("kelvoro_history_page_bench_" + std::to_string(getpid()));

struct PlayedSeason {
    League teams;
    int userTeam = 0;
    OffSeasonLog log;
};

// The off-season of the golden game layout1_team3, as its save found it.
PlayedSeason PlayedOffSeason() {
    std::string script =
        ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/tests/flow/golden/layout1_team3.script");
    script = ReplaceAll(script, "{samples}", std::string(KELVORO_SOURCE_DIR) + "/samples");
    ScriptedScreen screen;
    screen.copyTables = false;
    Game game(screen, SeededRandom(11), KELVORO_SOURCE_DIR);
    PlayScript(game, screen, ParseScript(ReplaceAll(script, "{out}", kOut.string())));
    return {game.teams, game.userTeam, game.offSeasonLog};
}

// A chain of `seasons` seasons of the played off-season, each saved under its own name, their
// totals moving from season to season so that the lines cross. As a chain has them, the records
// carry no roster.
SeasonChain ChainOf(const PlayedSeason& played, int seasons) {
    SeasonRecord record = SeasonRecordOf(played.teams, played.userTeam, played.log);
    record.roster = {};
    SeasonChain chain;
    for (int k = 1; k <= seasons; ++k) {
        ChainedSeason season{record, {"season-" + std::to_string(k) + ".txt.report.html"}, "", k};
        season.record.season = k;
        for (int t = 1; t <= kTeamCount; ++t) {
            SeasonTeam& team = season.record.teams[t];
            team.fielderAfter += (k * 7 + t * 13) % 41 - 20;
            team.pitcherAfter += (k * 11 + t * 5) % 37 - 18;
        }
        chain.seasons.push_back(std::move(season));
    }
    return chain;
}

void HistoryPage(benchmark::State& state, const SeasonChain& chain) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeagueHistoryHtml(chain));
    }
}

void ReportPage(benchmark::State& state, const PlayedSeason& played) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(OffSeasonReportHtml(played.teams, played.userTeam, played.log));
    }
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kSeasons = 150;
    std::filesystem::create_directories(kOut);
    const PlayedSeason played = PlayedOffSeason();
    const std::string history = "HistoryPage/" + std::to_string(kSeasons);
    Repeated(benchmark::RegisterBenchmark(history.c_str(), HistoryPage, ChainOf(played, kSeasons)));
    Repeated(benchmark::RegisterBenchmark("ReportPage", ReportPage, played));
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* historyPage = reporter.Median(history);
    const auto* reportPage = reporter.Median("ReportPage");
    if (historyPage != nullptr && reportPage != nullptr) {
        std::cout << "the history page of " << kSeasons
                  << " seasons = " << Ratio(historyPage->cpu / reportPage->cpu)
                  << " x the report page in CPU time\n";
    }
    std::filesystem::remove_all(kOut);
    return 0;
}
