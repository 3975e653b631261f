// A process forked to play apart from its parent, which may kill it.
#pragma once

#include "tools/driver/TempFolder.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

/// Forks on construction. The child's TMPDIR, where its game makes the throwaway profile and the stand-in its
/// dated copies, is a folder of the parent's, which the parent removes once it has reaped the child: a child
/// that is killed, that crashes, or that ends by `_Exit`, cannot clean up after itself. What the child writes
/// to a profile that it is given stays for the parent to read. A parent that SIGINT or SIGTERM ends kills and
/// reaps its children and removes their folders first (`SignalCleanup`).
///
/// The child must end without returning from the code that made it (`_Exit`, `exit`), so that the parent's
/// objects are not destroyed twice; one that leaves the scope all the same, by an exception, ends there.
class ChildProcess {
public:
    ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills the child with SIGKILL if it has not been reaped, stopped or not, and reaps it.
    ~ChildProcess();

    /// True in the child.
    bool isChild() const { return m_pid == 0; }
    /// False when no process could be started.
    bool started() const { return m_pid >= 0; }
    pid_t pid() const { return m_pid; }

    /// Waits for the child to end and removes what it left in its TMPDIR. The status as `waitpid` gives it,
    /// or null when it cannot be had.
    std::optional<int> wait();

    /// Waits until one of `children` has ended, without reaping it, and gives its place in the list, so that
    /// a parent that keeps several busy can start the next as soon as any ends. Null when the list is empty
    /// or none of them can be waited for.
    static std::optional<std::size_t> firstToEnd(std::span<const ChildProcess* const> children);

private:
    std::optional<TempFolder> m_scratch;
    pid_t m_pid = -1;
    bool m_reaped = false;
};

/// Runs `work` in a process of its own, so that a crash is one run's failure and not the end of them all, and
/// leaves nothing of it in TMPDIR. Null when it ran to its end, with `succeeded` set to what `work` said;
/// otherwise, how the process ended. What `work` throws is written to stderr, and ends the process with 1.
std::optional<std::string> runApart(const std::function<bool()>& work, bool& succeeded);

/// Writes all `size` bytes to the pipe `end` in one write, retrying when a signal interrupts it. A reader
/// that is gone makes it fail with EPIPE, left in errno, and never raises SIGPIPE, whatever the process does
/// with that signal: a parent whose child died hears of it here rather than being ended by it.
bool writeToPipe(int end, const void* data, std::size_t size);
