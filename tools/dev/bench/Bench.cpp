#include "tools/dev/bench/Bench.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Figure {
    const char* name;
    /// One of them: a row that plays a machine is given its key.
    void (*measure)(benchmark::State&);
    void (*measureMachine)(benchmark::State&, const std::string&);
    int iterations; ///< 0 lets the library choose.
};

/// Each leaves its figures in counters named after their units, or "figure unit" when it measures several.
constexpr Figure kFigures[] = {
    {"bare_loop", benchBareLoop, nullptr, 0},
    {"draw_evaluate", benchDrawEvaluate, nullptr, 0},
    {"draw_evaluate_share", benchDrawEvaluateShare, nullptr, 1},
    {"rtp_spins", nullptr, benchRtpSpins, 1},
    {"soak", nullptr, benchSoak, 1},
    {"frames", nullptr, benchFrames, 1},
    {"start", benchStartProgram, nullptr, 1},
    {"open_machine", nullptr, benchOpenMachine, 1},
    {"memory", nullptr, benchWindowMemory, 1},
    {"memory_after_machines", nullptr, benchMemoryAfterMachines, 1},
    {"picture_return", nullptr, benchPictureReturn, 1},
    {"launch_headless", nullptr, benchLaunchHeadless, 1},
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

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; this compiler's headers do not declare it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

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

double heldMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator serves every block in its place.
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Every heap's blocks in use, and those large enough to have a mapping of their own.
    const struct mallinfo2 heaps = mallinfo2();
    const auto bytes = static_cast<double>(heaps.uordblks + heaps.hblkhd);
#endif
    return bytes / (1024.0 * 1024.0);
}

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

namespace {

/// Runs this program again on the one row, in a process of its own that writes to the same output; false when
/// it fails.
bool runApart(const Figure& figure, const std::string& machine) {
    std::fflush(stdout);
    std::fflush(stderr);
    ChildProcess child;
    if (child.isChild()) {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        execl(self.c_str(), "reelhaven-dev", "bench", figure.name, "--machine", machine.c_str(), nullptr);
        std::_Exit(127);
    }
    const std::optional<int> status = child.wait();
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS;
}

bool runHere(const Figure& figure, const std::string& machine) {
    benchmark::internal::Benchmark* bench =
        figure.measure ? benchmark::RegisterBenchmark(figure.name, figure.measure)
                       : benchmark::RegisterBenchmark(figure.name, figure.measureMachine, machine);
    if (figure.iterations > 0) {
        bench->Iterations(figure.iterations)->Unit(benchmark::kMillisecond);
    }
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, ".");
    return !reporter.failed;
}

} // namespace

int runBench(const std::vector<std::string>& chosen, const std::string& machine) {
    if (std::ranges::count(catalogueKeys(), machine) == 0) {
        fmt::print(stderr, "No machine is called \"{}\"; see ./dev machines\n", machine);
        return EXIT_FAILURE;
    }
    for (const std::string& name : chosen) {
        if (std::ranges::none_of(kFigures, [&name](const Figure& figure) { return name == figure.name; })) {
            fmt::print(stderr, "No figure is called {}\n", name);
            return EXIT_FAILURE;
        }
    }
    std::vector<const Figure*> rows;
    for (const Figure& figure : kFigures) {
        if (chosen.empty() || std::ranges::find(chosen, figure.name) != chosen.end()) {
            rows.push_back(&figure);
        }
    }
    // Each row of several plays in a process of its own, so that it reads as it reads alone: in one process,
    // what the rows before left to the allocator and the atlas stayed resident into the next row's first
    // readings, and was given back during it (`memory_growth` read -42 MB).
    if (rows.size() == 1) {
        return runHere(*rows.front(), machine) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    bool allWell = true;
    for (const Figure* row : rows) {
        allWell &= runApart(*row, machine);
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
