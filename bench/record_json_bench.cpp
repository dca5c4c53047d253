// The season records' JSON of a report of 150 seasons: its carried seasons read and written, and
// the record of its own season (with the roster) read, against a copy of the carried seasons'
// bytes. After the runs it prints each median as a multiple of the copy.

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "data/sha256.h"
#include "median_reporter.h"
#include "report/season_json.h"
#include "report/season_record.h"
#include "test_league.h"

namespace {

std::string LeagueHash(int season) {
    return Sha256Hex("league " + std::to_string(season));
}

// Season k of a chain: its league read from season k-1's and saved, two rookies in for two
// leavers, one trade and two raises of the commanded team.
SeasonRecord SeasonOf(const League& teams, int k) {
    OffSeasonLog log = StartOffSeasonLog(
        teams, {"season-" + std::to_string(k - 1) + ".txt", k == 1 ? "" : LeagueHash(k - 1)});
    log.season = k;
    log.saved = {"season-" + std::to_string(k) + ".txt", LeagueHash(k)};
    log.continues = log.read.sha256;
    log.joined = {k == 1 ? SeasonJoin::How::First : SeasonJoin::How::SameFile};
    SeasonRecord record = SeasonRecordOf(teams, 2, log);
    if (k == 1) {
        record.read = {};
    }
    const std::string n = std::to_string(k);
    record.rookies = {{"新人野" + n, false, 1, RookieWay::Lottery, 31},
                      {"新人投" + n, true, 2, RookieWay::Nomination, 24}};
    record.leavers = {{"退団野" + n, false, 12}, {"退団投" + n, true, 14}};
    record.trades = {{true, "放出" + n, "獲得" + n, 5, 28}};
    record.raises = {{false, "野手" + n, "肩", "C", "B"}, {true, "投手" + n, "制", "B", "A"}};
    return record;
}

struct Report {
    SeasonRecord record;        // the newest season, with its roster and the seasons before
    std::string earlierJson;    // the seasons it carries, as its page holds them
    std::string ownRecordJson;  // its own season, as its page holds it
};

Report ReportOf(int seasons) {
    const League teams = UniformLeague();
    Report report;
    for (int k = 1; k <= seasons; ++k) {
        report.record.earlier.push_back(SeasonOf(teams, k));
        report.record.earlier.back().roster.clear();
    }
    const std::vector<SeasonRecord> earlier = report.record.earlier;
    report.record = SeasonOf(teams, seasons + 1);
    report.earlierJson = EarlierSeasonsJson(earlier);
    report.ownRecordJson = SeasonRecordJson(report.record);
    report.record.earlier = earlier;
    return report;
}

void Copy(benchmark::State& state, const Report& report) {
    for (auto _ : state) {
        std::string copy = report.earlierJson;
        benchmark::DoNotOptimize(copy.data());
    }
}

void ReadCarried(benchmark::State& state, const Report& report) {
    SeasonRecord own = report.record;
    own.earlier.clear();
    SeasonRecord read = own;
    if (!ReadEarlierSeasons(report.earlierJson, read) || read != report.record) {
        state.SkipWithError("the carried seasons read back otherwise");
    }
    // What the seasons chain up to, read each time into a record of its own.
    SeasonRecord newest;
    newest.season = own.season;
    newest.continues = own.continues;
    for (auto _ : state) {
        SeasonRecord into = newest;
        benchmark::DoNotOptimize(ReadEarlierSeasons(report.earlierJson, into));
    }
}

void WriteCarried(benchmark::State& state, const Report& report) {
    for (auto _ : state) {
        std::string json = EarlierSeasonsJson(report.record.earlier);
        benchmark::DoNotOptimize(json.data());
    }
}

void ReadOwnRecord(benchmark::State& state, const Report& report) {
    SeasonRecord own = report.record;
    own.earlier.clear();
    if (SeasonRecordFromJson(report.ownRecordJson) != own) {
        state.SkipWithError("the record read back otherwise");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeasonRecordFromJson(report.ownRecordJson));
    }
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kSeasons = 150;
    const Report report = ReportOf(kSeasons);
    std::cout << kSeasons << " carried seasons: " << report.earlierJson.size() << " bytes\n";
    const char* names[] = {"Copy", "ReadCarried", "WriteCarried", "ReadOwnRecord"};
    Repeated(benchmark::RegisterBenchmark(names[0], Copy, report));
    Repeated(benchmark::RegisterBenchmark(names[1], ReadCarried, report));
    Repeated(benchmark::RegisterBenchmark(names[2], WriteCarried, report));
    Repeated(benchmark::RegisterBenchmark(names[3], ReadOwnRecord, report));
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* copy = reporter.Median(names[0]);
    for (const char* name : names) {
        const auto* median = reporter.Median(name);
        if (copy != nullptr && median != nullptr) {
            std::cout << name << " = " << Ratio(median->cpu / copy->cpu)
                      << " x a copy of the carried seasons' bytes in CPU time\n";
        }
    }
    return 0;
}
