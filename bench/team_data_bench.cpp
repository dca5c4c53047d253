// Loading and checking a sample league as the game's loader does, against converting the same
// bytes from code page 932 with iconv alone. After the runs it prints, per sample, how many times
// the plain conversion the load takes (the goal is at most 3).

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/team_data_reader.h"

namespace {

const std::vector<std::string> kSamples = {"league_layout1.txt", "league_layout2.txt"};

std::string SamplePath(const std::string& sample) {
    return std::string(KELVORO_SAMPLES_DIR) + "/" + sample;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The league lives for the whole run and each load overwrites it, as in the game.
void LoadAndCheck(benchmark::State& state, const std::string& path) {
    League teams;
    for (auto _ : state) {
        const int layout = HeaderLayout(FirstHeaderLine(path));
        ReadTeamData(teams, path, layout);
        if (CheckTeamData(teams) != layout) {
            state.SkipWithError("sample refused");
            break;
        }
        benchmark::DoNotOptimize(teams);
    }
}

void IconvOnly(benchmark::State& state, const std::string& path) {
    std::string bytes = ReadBytes(path);
    std::string utf8(bytes.size() * 2, '\0');
    iconv_t converter = iconv_open("UTF-8", "CP932");
    for (auto _ : state) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        char* in = bytes.data();
        std::size_t inLeft = bytes.size();
        char* out = utf8.data();
        std::size_t outLeft = utf8.size();
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            state.SkipWithError("sample does not convert");
            break;
        }
        benchmark::DoNotOptimize(utf8.data());
        benchmark::ClobberMemory();
    }
    iconv_close(converter);
}

// The console report, plus the time per iteration of every benchmark for the ratio at the end
// (the mean when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (single || mean) {
                time_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios(std::ostream& out) const {
        for (const std::string& sample : kSamples) {
            const auto load = time_.find("LoadAndCheck/" + sample);
            const auto iconvOnly = time_.find("IconvOnly/" + sample);
            if (load != time_.end() && iconvOnly != time_.end()) {
                std::ostringstream ratio;
                ratio.precision(2);
                ratio << std::fixed << load->second / iconvOnly->second;
                out << sample << ": load and check = " << ratio.str()
                    << " x iconv conversion (goal <= 3)\n";
            }
        }
    }

  private:
    std::map<std::string, double> time_;  // in the benchmarks' one time unit
};

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& sample : kSamples) {
        benchmark::RegisterBenchmark(("LoadAndCheck/" + sample).c_str(), LoadAndCheck,
                                     SamplePath(sample));
        benchmark::RegisterBenchmark(("IconvOnly/" + sample).c_str(), IconvOnly,
                                     SamplePath(sample));
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
