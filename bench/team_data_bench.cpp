// Loading and checking a sample league as the game's loader does, from reading the file to the
// check's answer, against converting the same bytes from code page 932 with iconv alone. After
// the runs it prints, per sample, how many times the plain conversion the load takes (medians;
// the goal is at most 1.5).

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "data/team_data_reader.h"
#include "iconv_reference.h"
#include "median_reporter.h"

namespace {

const std::vector<std::string> kSamples = {"league_layout1.txt", "league_layout2.txt"};

std::string SamplePath(const std::string& sample) {
    return std::string(KELVORO_SAMPLES_DIR) + "/" + sample;
}

// The league lives for the whole run and each load overwrites it. (The game's loader empties
// the league first, see LoadLeague; that is not reading and stays out of the figure.)
void LoadAndCheck(benchmark::State& state, const std::string& path) {
    League teams;
    for (auto _ : state) {
        const std::string bytes = ReadWholeFile(path).bytes;
        const int layout = HeaderLayout(FirstHeaderLineOfBytes(bytes));
        ReadTeamDataBytes(teams, bytes, layout);
        if (CheckTeamData(teams) != layout) {
            state.SkipWithError("sample refused");
            break;
        }
        benchmark::DoNotOptimize(teams);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& sample : kSamples) {
        Repeated(benchmark::RegisterBenchmark(("LoadAndCheck/" + sample).c_str(), LoadAndCheck,
                                              SamplePath(sample)));
        Repeated(benchmark::RegisterBenchmark(("IconvOnly/" + sample).c_str(), IconvOnly,
                                              SamplePath(sample)));
    }
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::string& sample : kSamples) {
        const auto* load = reporter.Median("LoadAndCheck/" + sample);
        const auto* iconvOnly = reporter.Median("IconvOnly/" + sample);
        if (load != nullptr && iconvOnly != nullptr) {
            std::cout << sample << ": load and check = " << Ratio(load->wall / iconvOnly->wall)
                      << " x iconv conversion (goal <= 1.5)\n";
        }
    }
    benchmark::Shutdown();
    return 0;
}
