// A child that crashes, is killed or is left behind, or a parent that is interrupted, leaves nothing in
// TMPDIR, and no process either.

#include "tools/driver/ChildProcess.h"
#include "tests/tools/TmpdirAt.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TempFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

using testing::IsEmpty;

namespace {

/// Makes a throwaway folder with a file in it, as a game makes its profile, and then ends as `end` says.
bool leaveAFolderAnd(const std::function<bool()>& end) {
    const TempFolder profile;
    std::FILE* file = std::fopen((profile.path() + "user.db").c_str(), "w");
    std::fputs("coins", file);
    std::fclose(file);
    return end();
}

/// When the process `pid` started, in clock ticks since boot, while it runs or waits to be reaped; none once
/// it is gone. A pid is given again to another process once its own is reaped, so the pid alone names no
/// process: the pid and its start do.
std::optional<unsigned long long> startOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t closed = line.rfind(')');
    if (closed == std::string::npos) {
        return std::nullopt;
    }
    // After the name in brackets, which may hold spaces: the state is the third field, the start the 22nd.
    std::istringstream rest(line.substr(closed + 1));
    std::string skipped;
    for (int field = 3; field < 22 && rest >> skipped; ++field) {
    }
    unsigned long long start = 0;
    return rest >> start ? std::optional(start) : std::nullopt;
}

TEST(ChildProcessTest, RunApartTellsHowTheWorkEndedAndLeavesNothing) {
    struct Case {
        const char* name;
        std::function<bool()> end;
        std::optional<std::string> failure;
        bool succeeded;
    };
    const Case cases[] = {
        {"succeeds", [] { return true; }, std::nullopt, true},
        {"fails", [] { return false; }, std::nullopt, false},
        {"crashes", [] { return ::raise(SIGKILL) == 0; }, "crashed: Killed", false},
        {"exits by itself", []() -> bool { std::_Exit(7); }, "exited with 7", false},
    };
    for (const Case& run : cases) {
        const TempFolder scratch;
        bool succeeded = !run.succeeded;
        std::optional<std::string> failure;
        {
            const TmpdirAt tmpdir(scratch.path());
            failure = runApart([&] { return leaveAFolderAnd(run.end); }, succeeded);
        }
        EXPECT_EQ(failure, run.failure) << run.name;
        EXPECT_EQ(succeeded, run.succeeded) << run.name;
        EXPECT_THAT(namesIn(scratch.path()), IsEmpty()) << run.name;
    }
}

// A parent that gives up on its child, even one that is stopped, kills it and reaps it.
TEST(ChildProcessTest, KillsAndReapsAChildThatItLeaves) {
    for (const bool stopped : {false, true}) {
        const TempFolder scratch;
        pid_t pid = 0;
        {
            const TmpdirAt tmpdir(scratch.path());
            const ChildProcess child;
            if (child.isChild()) {
                leaveAFolderAnd([] {
                    ::pause();
                    return false;
                });
                std::_Exit(EXIT_SUCCESS);
            }
            ASSERT_TRUE(child.started());
            pid = child.pid();
            // The child's TMPDIR, and its profile in it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < deadline &&
                   (namesIn(scratch.path()).empty() ||
                    namesIn(scratch.path() + namesIn(scratch.path()).front()).empty())) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (stopped) {
                ::kill(pid, SIGSTOP);
            }
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1) << "stopped " << stopped;
        EXPECT_EQ(errno, ECHILD) << "stopped " << stopped;
        EXPECT_THAT(namesIn(scratch.path()), IsEmpty()) << "stopped " << stopped;
    }
}

// A child that leaves the scope by an exception must not go on with its parent's work.
TEST(ChildProcessTest, AChildThatLeavesItsScopeEndsThere) {
    const TempFolder marks;
    const std::string wentOn = marks.path() + "went-on";
    std::optional<int> status;
    try {
        ChildProcess child;
        if (child.isChild()) {
            throw std::runtime_error("the child's work failed");
        }
        status = child.wait();
    } catch (const std::runtime_error&) {
        std::fclose(std::fopen(wentOn.c_str(), "w"));
        std::_Exit(EXIT_SUCCESS);
    }
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE);
    EXPECT_FALSE(std::filesystem::exists(wentOn));
}

// A parent that SIGINT or SIGTERM ends, blocked in the wait for its child, kills and reaps the child, leaves
// neither its own folder nor the child's, and ends by that signal.
TEST(ChildProcessTest, AnInterruptedParentEndsItsChildrenAndLeavesNoFolder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder scratch;
        const TempFolder marks;
        const std::string childPidFile = marks.path() + "child";
        ChildProcess parent;
        if (parent.isChild()) {
            setenv("TMPDIR", scratch.path().c_str(), 1);
            const TempFolder own;
            ChildProcess child;
            if (child.isChild()) {
                leaveAFolderAnd([] {
                    ::pause();
                    return false;
                });
                std::_Exit(EXIT_SUCCESS);
            }
            // Renamed into place whole, so that the test never reads it half written.
            const std::string written = childPidFile + ".new";
            std::FILE* file = std::fopen(written.c_str(), "w");
            std::fprintf(file, "%d", child.pid());
            std::fclose(file);
            std::rename(written.c_str(), childPidFile.c_str());
            child.wait();
            std::_Exit(EXIT_SUCCESS);
        }
        ASSERT_TRUE(parent.started());
        // The parent's folder, and the child's TMPDIR with its profile in it.
        const auto ready = [&] {
            const std::vector<std::string> names = namesIn(scratch.path());
            return names.size() == 2 && std::filesystem::exists(childPidFile) &&
                   std::ranges::any_of(names, [&](const std::string& name) {
                       return !namesIn(scratch.path() + name).empty();
                   });
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline && !ready()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(ready()) << "signal " << signal;
        pid_t childPid = 0;
        std::ifstream(childPidFile) >> childPid;
        ASSERT_GT(childPid, 0);
        // The child waits for its end while the parent waits for it, so its pid is its own until the parent
        // reaps it; once it is reaped, the pid may be another process's, which the test must neither take for
        // the child nor kill.
        const std::optional<unsigned long long> childStart = startOf(childPid);
        ASSERT_TRUE(childStart) << "signal " << signal;
        const int child = static_cast<int>(::syscall(SYS_pidfd_open, childPid, 0));
        ASSERT_GE(child, 0) << "signal " << signal;

        ::kill(parent.pid(), signal);
        const std::optional<int> status = parent.wait();
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << "signal " << signal;
        EXPECT_NE(startOf(childPid), childStart)
            << "signal " << signal << ": the child is left, or not reaped";
        EXPECT_THAT(namesIn(scratch.path()), IsEmpty()) << "signal " << signal;
        ::syscall(SYS_pidfd_send_signal, child, SIGKILL, nullptr, 0);
        ::close(child);
    }
}

// A game that SIGTERM ends in the middle of play leaves nothing in TMPDIR: neither its profile nor the
// archives that its server dated for it.
TEST(ChildProcessTest, AnInterruptedGameLeavesNothingOfItsServerEither) {
    const TempFolder scratch;
    const TempFolder marks;
    const std::string ready = marks.path() + "ready";
    ChildProcess game;
    if (game.isChild()) {
        setenv("TMPDIR", scratch.path().c_str(), 1);
        Driver driver;
        if (driver.start()) {
            driver.wait(1);
            std::fclose(std::fopen(ready.c_str(), "w"));
        }
        ::pause();
        std::_Exit(EXIT_SUCCESS);
    }
    ASSERT_TRUE(game.started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline && !std::filesystem::exists(ready)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(ready)) << "the game never reached the lobby";
    const auto isServers = [](const std::filesystem::directory_entry& entry) {
        return entry.path().filename().string().starts_with("reelhaven-standin-");
    };
    ASSERT_TRUE(std::ranges::any_of(std::filesystem::recursive_directory_iterator(scratch.path()), isServers))
        << "the server dated an event's archive";

    ::kill(game.pid(), SIGTERM);
    const std::optional<int> status = game.wait();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
    EXPECT_THAT(namesIn(scratch.path()), IsEmpty());
}

// A folder that cannot be made is reported, and the folders made before it are removed as the stack unwinds.
TEST(ChildProcessTest, AFolderThatCannotBeMadeIsReportedAndLeavesNoOther) {
    const TempFolder scratch;
    bool reported = false;
    const std::optional<std::string> failure = runApart(
        [&] {
            setenv("TMPDIR", scratch.path().c_str(), 1);
            const TempFolder first;
            setenv("TMPDIR", (scratch.path() + "missing").c_str(), 1);
            try {
                const TempFolder second;
            } catch (const std::system_error& error) {
                return error.code() == std::errc::no_such_file_or_directory;
            }
            return false;
        },
        reported);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_TRUE(reported);
    EXPECT_THAT(namesIn(scratch.path()), IsEmpty());
}

// What the work throws in its own process, such as a folder that it cannot make, is said before the process
// ends.
TEST(ChildProcessTest, RunApartSaysWhatTheWorkThrew) {
    bool succeeded = true;
    testing::internal::CaptureStderr();
    const std::optional<std::string> failure = runApart(
        []() -> bool {
            throw std::system_error(ENOSPC, std::generic_category(), "Cannot make a temporary folder");
        },
        succeeded);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failure, "exited with 1");
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(said, testing::HasSubstr("Cannot make a temporary folder: No space left on device"));
}

// A parent that keeps several children busy learns which ended first, whatever the order they were started
// in, and that one is left for it to reap.
TEST(ChildProcessTest, TellsWhichOfSeveralChildrenEndedFirst) {
    const TempFolder marks;
    const std::string release = marks.path() + "release";
    // The first waits until the test lets it go; the second ends at once.
    ChildProcess waiting;
    if (waiting.isChild()) {
        while (!std::filesystem::exists(release)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::_Exit(EXIT_SUCCESS);
    }
    ChildProcess quick;
    if (quick.isChild()) {
        std::_Exit(3);
    }
    ASSERT_TRUE(waiting.started() && quick.started());
    const std::vector<const ChildProcess*> both{&waiting, &quick};
    EXPECT_EQ(ChildProcess::firstToEnd(both), 1U);
    const std::optional<int> quickStatus = quick.wait();
    ASSERT_TRUE(quickStatus);
    EXPECT_EQ(WEXITSTATUS(*quickStatus), 3);

    // A reaped child is no longer waited for.
    std::fclose(std::fopen(release.c_str(), "w"));
    EXPECT_EQ(ChildProcess::firstToEnd(both), 0U);
    EXPECT_TRUE(waiting.wait());
    EXPECT_EQ(ChildProcess::firstToEnd(both), std::nullopt);
    EXPECT_EQ(ChildProcess::firstToEnd({}), std::nullopt);
}

} // namespace

// A word written to a pipe whose reader has gone fails, and does not end the writer, even where SIGPIPE does
// what it does by default; a write to a reader that is there still arrives. A SIGPIPE that was waiting for
// the writer before is still waiting after.
TEST(ChildProcessTest, AWriteToAPipeWhoseReaderHasGoneFailsWithoutEndingTheWriter) {
    bool survived = false;
    const std::optional<std::string> failure = runApart(
        [] {
            std::signal(SIGPIPE, SIG_DFL);
            std::array<int, 2> ends{};
            if (::pipe(ends.data()) != 0) {
                return false;
            }
            const double word = 2.5;
            double heard = 0;
            const bool arrived = writeToPipe(ends[1], &word, sizeof word) &&
                                 ::read(ends[0], &heard, sizeof heard) == sizeof heard && heard == word;
            ::close(ends[0]);
            const bool failed = !writeToPipe(ends[1], &word, sizeof word) && errno == EPIPE;
            ::close(ends[1]);
            sigset_t waiting{};
            sigpending(&waiting);
            return arrived && failed && sigismember(&waiting, SIGPIPE) == 0;
        },
        survived);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_TRUE(survived);
}
