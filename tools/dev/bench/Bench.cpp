#include "tools/dev/bench/Bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Figure {
    const char* name;
    void (*measure)(benchmark::State&);
    int iterations; ///< 0 lets the library choose.
};

/// Each leaves its figures in counters named after their units, or "figure unit" when it measures several.
constexpr Figure kFigures[] = {
    {"draw_evaluate", benchDrawEvaluate, 0},
    {"rtp_spins", benchRtpSpins, 1},
    {"soak", benchSoak, 1},
    {"frames", benchFrames, 1},
    {"start", benchStartProgram, 1},
    {"open_machine", benchOpenMachine, 1},
    {"memory", benchWindowMemory, 1},
    {"picture_return", benchPictureReturn, 1},
    {"launch_headless", benchLaunchHeadless, 1},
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
                const std::size_t space = unit.find(' ');
                if (space == std::string::npos) {
                    fmt::print("{} {:.6g} {}\n", run.run_name.function_name, counter.value, unit);
                } else {
                    fmt::print("{} {:.6g} {}\n", unit.substr(0, space), counter.value,
                               unit.substr(space + 1));
                }
            }
        }
    }

    bool failed = false;
};

} // namespace

double cpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double threadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

int runBench(const std::vector<std::string>& chosen) {
    for (const std::string& name : chosen) {
        if (std::ranges::none_of(kFigures, [&name](const Figure& figure) { return name == figure.name; })) {
            fmt::print(stderr, "No figure is called {}\n", name);
            return EXIT_FAILURE;
        }
    }
    for (const Figure& figure : kFigures) {
        if (!chosen.empty() && std::ranges::find(chosen, figure.name) == chosen.end()) {
            continue;
        }
        benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(figure.name, figure.measure);
        if (figure.iterations > 0) {
            bench->Iterations(figure.iterations)->Unit(benchmark::kMillisecond);
        }
    }
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ".");
    return reporter.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
