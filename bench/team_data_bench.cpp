// Loading and checking a sample league as the game's loader does, from reading the file to the
// check's answer, against converting the same bytes from code page 932 with iconv alone. After
// the runs it prints, per sample, how many times the plain conversion the load takes (medians;
// the goal is at most 1.5).

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/team_data_reader.h"
#include "median_reporter.h"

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
        const std::string bytes = ReadWholeFile(path);
        const int layout = HeaderLayout(FirstHeaderLineOfBytes(bytes));
        ReadTeamDataBytes(teams, bytes, layout);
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
