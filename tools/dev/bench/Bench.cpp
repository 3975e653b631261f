#include "tools/dev/bench/Bench.h"

#include <benchmark/benchmark.h>

namespace {

struct Figure {
    const char* name;
    void (*measure)(benchmark::State&);
};

/// Each leaves its figure in a counter that is named after the unit.
constexpr Figure kFigures[] = {
    {"draw_evaluate", benchDrawEvaluate},
};

class LineReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.run_name.function_name, run.error_message);
                failed = true;
            }
            for (const auto& [unit, counter] : run.counters) {
                fmt::print("{} {:.6g} {}\n", run.run_name.function_name, counter.value, unit);
            }
        }
    }

    bool failed = false;
};

} // namespace

int runBench() {
    for (const Figure& figure : kFigures) {
        benchmark::RegisterBenchmark(figure.name, figure.measure);
    }
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ".");
    return reporter.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
