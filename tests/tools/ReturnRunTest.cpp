// `./dev rtp`: a run played in parts side by side reports as one, whatever the number of processes.

#include "app/MachineLauncher.h"
#include "tests/support/TapSeed.h"
#include "tools/dev/PlayCommands.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <new>
#include <regex>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace {

/// The report's lines, less those that tell the time it took.
std::vector<std::string> reportOf(const RtpArguments& arguments) {
    testing::internal::CaptureStdout();
    const int status = measureReturn(arguments);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, EXIT_SUCCESS) << output;
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.find("本次消耗时长") == std::string::npos) {
            lines.push_back(std::regex_replace(line, std::regex(R"("cpuSeconds":[0-9.]+,)"), ""));
        }
    }
    return lines;
}

// At a fresh seed each run, which the test prints: a part that its process count moved would show at some
// seed.
TEST(ReturnRunTest, OneSeedGivesOneReportAtAnyNumberOfProcesses) {
    const std::uint64_t seed = rtpSeed();
    RtpArguments arguments{.key = "OrchardNew", .seed = seed, .spins = 700, .jobs = 1, .partSpins = 300};
    const std::vector<std::string> alone = reportOf(arguments);
    arguments.jobs = 3;
    const std::vector<std::string> sideBySide = reportOf(arguments);
    ASSERT_GT(alone.size(), 20U);
    EXPECT_EQ(alone, sideBySide);
    EXPECT_THAT(alone.back(), testing::HasSubstr("\"spins\":700,\"bet\":"));

    // The parts are not one spin sequence cut in three: another seed gives another run.
    arguments.seed = seed + 1;
    EXPECT_NE(reportOf(arguments).back(), alone.back());
}

/// What the run leaves out of its loop because no spin needs it (the database writes of a profile that is
/// thrown away, the date of the daily task, the second look at the grid) must not move what the spins pay.
TEST(ReturnRunTest, TheSpinsOfASeedPayWhatTheyPaid) {
    const std::vector<std::string> report =
        reportOf({.key = "OrchardNew", .seed = 3, .spins = 3000, .jobs = 1, .partSpins = 3000});
    ASSERT_FALSE(report.empty());
    EXPECT_THAT(report.back(), testing::HasSubstr(R"("spins":3000,"bet":360000000,"won":363624040,)"));
}

/// The bands of win over bet share out the paid spins, each once: also on machines whose paid spins lead to
/// respins, restarts or moves without a bet, or win free spins in the middle of a cascade. At a fresh seed
/// each run, which the test prints, so that the rarer of these come in one run or another.
TEST(ReturnRunTest, TheBandsOfWinOverBetHoldEachPaidSpinOnce) {
    constexpr int kSpins = 2000;
    const std::uint64_t seed = rtpSeed();
    const std::regex band(R"(^赢钱倍数为[^：]*：\s*(\d+))");
    for (const char* key : {"OrchardNew", "Panda", "Dolphin", "RidUzur", "ZudevivIvEved", "Candy", "Dedad"}) {
        const std::vector<std::string> report =
            reportOf({.key = key, .seed = seed, .spins = kSpins, .jobs = 1, .partSpins = kSpins});
        int bands = 0;
        int banded = 0;
        for (const std::string& line : report) {
            if (std::smatch found; std::regex_search(line, found, band)) {
                ++bands;
                banded += std::stoi(found[1]);
            }
        }
        EXPECT_EQ(bands, 9) << key;
        EXPECT_EQ(banded, kSpins) << key;
    }
}

/// A machine that does not ship with the game is fetched before its first visit, as a player's game fetches
/// it: a run on a fresh profile fetches it once from the content server, here the stand-in, and plays each
/// part on a profile of its own that holds it. The tier from level 36 is forced by the diagnostics overlay,
/// which the machine's screen must hold too.
class FetchedMachineReturnTest : public testing::TestWithParam<std::string> {};

TEST_P(FetchedMachineReturnTest, PlaysInPartsOnFreshProfiles) {
    const std::string& key = GetParam();
    {
        Driver game;
        game.options.online = false;
        game.prepare();
        ASSERT_FALSE(MachineLauncher::isOnDevice(key)) << "the run would fetch nothing";
    }
    const std::vector<std::string> report =
        reportOf({.key = key, .seed = 5, .tier = "0.95", .spins = 120, .jobs = 2, .partSpins = 60});
    ASSERT_FALSE(report.empty());
    EXPECT_THAT(report.back(), testing::StartsWith(fmt::format(R"({{"key":"{}","spins":120,)", key)));
}

INSTANTIATE_TEST_SUITE_P(OneOfEachFamily, FetchedMachineReturnTest, testing::ValuesIn(familyMachines()),
                         [](const testing::TestParamInfo<std::string>& machine) { return machine.param; });

/// A process that `parent` started and has not reaped, with its state as the kernel gives it ('Z' once it has
/// ended).
struct Child {
    pid_t pid;
    char state;
    std::string name;
};

/// The children of `parent`. Their pids say nothing of their order, as pids wrap around; the run names each.
std::vector<Child> childrenOf(pid_t parent) {
    std::vector<Child> children;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string number = entry.path().filename();
        if (number.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The name in brackets may hold spaces; the state and the parent follow its closing bracket.
        const std::size_t opened = line.find('(');
        const std::size_t closed = line.rfind(')');
        if (opened == std::string::npos || closed == std::string::npos || closed < opened) {
            continue;
        }
        std::istringstream rest(line.substr(closed + 1));
        char state = '?';
        pid_t parentOfEntry = 0;
        if (rest >> state >> parentOfEntry && parentOfEntry == parent) {
            children.push_back({.pid = std::stoi(number),
                                .state = state,
                                .name = line.substr(opened + 1, closed - opened - 1)});
        }
    }
    return children;
}

std::vector<Child> childrenOfThisProcess() {
    return childrenOf(getpid());
}

/// The threads that `process` runs, as /proc gives them; 0 when it cannot be read.
int threadsOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) {
            return std::atoi(line.c_str() + std::strlen("Threads:"));
        }
    }
    return 0;
}

/// A run during which one of its processes was killed, and what it left.
struct KilledRun {
    int status = EXIT_SUCCESS;
    std::string output, complaints;
    pid_t killed = 0;
    char reporterState = '?'; ///< The state of the process that writes the report, when the other was killed.
    int mostThreads =
        0; ///< The most threads that the run's process was seen to run while its children played.
    bool endedByTheWatch = false;
    std::vector<Child> left;
};

/// What the watch and the run tell each other, in memory that both processes share.
struct Watch {
    std::atomic<bool> runEnded = false;
    std::atomic<pid_t> killed = 0;
    std::atomic<char> reporterState = '?';
    std::atomic<int> mostThreads = 0;
    std::atomic<bool> gaveUp = false;
};

/// Watches the run that `runner` plays, from a process of its own, until `watch.runEnded` or the runner's
/// end: kills the child named `victim` as soon as it is there, and ends all of the run's processes should the
/// run not be over within two minutes, so that a run that hangs fails the test rather than holding it for
/// ever.
[[noreturn]] void watchTheRun(Watch& watch, pid_t runner, const std::string& victim) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!watch.runEnded && getppid() == runner) {
        const std::vector<Child> children = childrenOf(runner);
        if (children.size() > 1) {
            watch.mostThreads = std::max(watch.mostThreads.load(), threadsOf(runner));
        }
        const auto named = [&](const std::string& name) {
            return std::ranges::find(children, name, &Child::name);
        };
        if (std::chrono::steady_clock::now() > giveUp) {
            watch.gaveUp = true;
            for (const Child& child : children) {
                if (child.pid != getpid()) {
                    ::kill(child.pid, SIGKILL);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } else if (const auto found = named(victim); watch.killed == 0 && found != children.end()) {
            if (const auto reporter = named("rtp report"); reporter != children.end()) {
                watch.reporterState = reporter->state;
            }
            watch.killed = found->pid;
            ::kill(found->pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::_Exit(EXIT_SUCCESS);
}

/// Plays `arguments`, killing this process's child named `victim` ("rtp report", or "rtp part N") as soon as
/// it is there.
///
/// The watch runs in a process of its own, not on a thread of this one: the run forks its parts and its
/// report from this process, and a child that is forked while another thread holds a lock, such as the
/// allocator's for a size of block, waits for it for ever. The run's process must run alone, as it does in
/// `./dev rtp`.
KilledRun runKilling(const std::string& victim, const RtpArguments& arguments) {
    KilledRun run;
    void* shared = ::mmap(nullptr, sizeof(Watch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        ADD_FAILURE() << "no memory could be shared with the watch: " << std::strerror(errno);
        return run;
    }
    Watch& watch = *new (shared) Watch;
    const pid_t runner = getpid();
    ChildProcess watcher;
    if (watcher.isChild()) {
        watchTheRun(watch, runner, victim);
    }
    if (!watcher.started()) {
        ADD_FAILURE() << "no process could be started for the watch";
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.status = measureReturn(arguments);
    run.output = testing::internal::GetCapturedStdout();
    run.complaints = testing::internal::GetCapturedStderr();
    watch.runEnded = true;
    watcher.wait();
    run.killed = watch.killed;
    run.reporterState = watch.reporterState;
    run.mostThreads = watch.mostThreads;
    run.endedByTheWatch = watch.gaveUp;
    watch.~Watch();
    ::munmap(shared, sizeof(Watch));
    run.left = childrenOfThisProcess();
    return run;
}

/// A run that fails prints nothing that reads as a report, and leaves none of its processes behind.
void expectFailedWithoutReport(const KilledRun& run, const std::string& complaint) {
    EXPECT_EQ(run.status, EXIT_FAILURE);
    EXPECT_THAT(run.complaints, testing::HasSubstr(complaint));
    EXPECT_EQ(run.output.find("\"key\":"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("本次消耗时长"), std::string::npos) << run.output;
    EXPECT_FALSE(run.endedByTheWatch)
        << "the run still played after two minutes, and its processes were ended";
    EXPECT_EQ(run.mostThreads, 1)
        << "a child forked beside another thread may wait for ever for a lock it held";
    EXPECT_TRUE(run.left.empty()) << run.left.size() << " processes of the run are left, the first "
                                  << run.left[0].pid;
}

/// A part that dies ends the run with a failure at once: the process that waits to write the report is
/// killed and reaped with the parts. The run is long, so that only the failure can end it within the test's
/// time; with one part at a time, part 1 plays it.
TEST(ReturnRunTest, APartThatDiesFailsTheRunAndLeavesNoReport) {
    ASSERT_TRUE(childrenOfThisProcess().empty());
    const KilledRun run = runKilling(
        "rtp part 1",
        {.key = "OrchardNew", .seed = 3, .spins = 200'000'000, .jobs = 1, .partSpins = 100'000'000});
    ASSERT_NE(run.killed, 0) << "no part was seen to kill";
    EXPECT_NE(run.reporterState, 'Z') << "the report's process had ended before the part was killed";
    expectFailedWithoutReport(run, "Part 1 of the run failed");
}

/// The run learns that the report's process has died only when it sends the word, after the last part: it
/// then says so and fails, rather than being ended by the word's write to a reader that is gone.
TEST(ReturnRunTest, AReportProcessThatDiesFailsTheRun) {
    ASSERT_TRUE(childrenOfThisProcess().empty());
    const KilledRun run =
        runKilling("rtp report", {.key = "OrchardNew", .seed = 3, .spins = 600, .jobs = 1, .partSpins = 300});
    ASSERT_NE(run.killed, 0) << "the report's process was not seen to kill";
    expectFailedWithoutReport(run, "The report could not be written");
}

/// A run's processes by default are those that it can run side by side: on a process held to two of the
/// machine's processors, two, however many cores the machine has.
TEST(ReturnRunTest, PlaysOnAsManyProcessesAsItMayRunOnProcessors) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int processor = 0; processor < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++processor) {
        if (CPU_ISSET(processor, &all)) {
            CPU_SET(processor, &two);
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int byDefault = returnJobs({.key = "OrchardNew"});
    const int given = returnJobs({.key = "OrchardNew", .jobs = 5});
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(byDefault, CPU_COUNT(&two));
    EXPECT_EQ(given, 5);
}

} // namespace
