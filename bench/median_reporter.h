#pragma once

// The console report of a benchmark program, keeping the median wall and CPU time per iteration
// of every benchmark for the ratios the program prints after its runs. Register each benchmark
// with Repeated(), so that one run of the program gives medians, which a busy machine disturbs
// least.

#include <benchmark/benchmark.h>

#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* benchmark) {
    return benchmark->Repetitions(9)->ReportAggregatesOnly(true);
}

class MedianReporter : public benchmark::ConsoleReporter {
  public:
    struct Times {
        double wall = 0;
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                        run.GetAdjustedCPUTime()};
            }
        }
    }

    // The medians of the benchmark of that name, when it ran.
    const Times* Median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::string, Times> medians_;  // in the benchmarks' one time unit
};

// A ratio as printed: two decimals.
inline std::string Ratio(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}
