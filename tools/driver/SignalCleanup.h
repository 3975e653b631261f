// What a tool leaves behind when it is interrupted.
#pragma once

#include <csignal>
#include <string_view>
#include <sys/types.h>

/// Keeps the throwaway folders and the child processes of this process, so that SIGINT or SIGTERM (Ctrl-C,
/// or a time-out) leaves neither: the children are killed and reaped, the folders removed, and the process
/// then ends by the signal as it would have. A process that ignores or handles the signal itself keeps its
/// choice.
///
/// The handler may run at any moment, so it reads only fixed slots that are published atomically; what
/// finds no free slot is not cleaned up. A forked child forgets its parent's, and ends by the signals as a
/// process does by default until it makes its own.
namespace SignalCleanup {

/// `path` is removed, with all in it, should a signal end the process.
void addFolder(std::string_view path);
void dropFolder(std::string_view path);
/// `pid` is killed and reaped before the folders are removed.
void addChild(pid_t pid);
void dropChild(pid_t pid);

/// Holds SIGINT and SIGTERM back for its scope, on this thread, so that a child is forked and entered before
/// the handler can see it.
class Deferred {
public:
    Deferred();
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;
    ~Deferred();

private:
    sigset_t m_was{};
};

} // namespace SignalCleanup
