/*
 * Keeps two fixed tables of atomic slots, one for folders and one for child processes, which
 * ordinary code fills and a signal handler walks. The first registration installs the handler and
 * a fork hook; a drop frees its slot and leaves the handler in place. On a signal the children go
 * before the folders, since a living child could still write into a folder that is being emptied,
 * and the signal is then raised again with its default action.
 */
#include "tools/driver/SignalCleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SignalCleanup {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM};
constexpr std::size_t kMostFolders = 128;
constexpr std::size_t kMostChildren = 64;
constexpr std::size_t kLongestPath = 512;
constexpr int kDeepest = 32;

// Taken reserves a slot while its path is written or it is being given up. The handler looks at
// Published slots alone, so it does not meet a half-written path.
enum class Slot { Free, Taken, Published };

struct FolderSlot {
    std::atomic<Slot> state{Slot::Free};
    std::array<char, kLongestPath> path{};
};

// Process-wide by nature: a signal handler can reach nothing else, and these outlive any one run of the game.
std::array<FolderSlot, kMostFolders> g_folders;
// 0 marks a free slot, which is also what static storage starts with.
std::array<std::atomic<pid_t>, kMostChildren> g_children;
std::atomic<bool> g_installed{false};
// Not reset by `forget`: a forked child inherits the fork hook, and registering it again would run
// it twice.
std::atomic<bool> g_forgetsInChild{false};

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

/// Removes `name` under `parent`, and all in it, with the calls that a signal handler may make. True when it
/// is gone.
bool removeTree(int parent, const char* name, int depth) {
    // Tried as a file first, which removes a symbolic link itself and leaves its target alone. For
    // a directory Linux answers EISDIR, which leads on to the code below.
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT) {
        return true;
    }
    // The folder first given has depth 0, so depths 0 to 32 are entered. The bound also limits the
    // stack, as each level holds a buffer of 2048 bytes.
    if (errno != EISDIR || depth > kDeepest) {
        return false;
    }
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        alignas(dirent64) std::array<char, 2048> entries{};
        // Removing entries while the folder is read may move the others, so it is read again from the start
        // after each pass; each pass removes at least one entry or ends.
        for (bool removedAny = true; removedAny;) {
            removedAny = false;
            ::lseek(folder, 0, SEEK_SET);
            const ssize_t read = ::getdents64(folder, entries.data(), entries.size());
            // Records differ in length, so `d_reclen` leads to the next one. At the end of the
            // folder or on an error `read` is 0 or less, nothing is removed, and the passes end.
            for (ssize_t at = 0; at < read;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
                at += entry->d_reclen;
                if (!isDotOrDotDot(entry->d_name)) {
                    removedAny |= removeTree(folder, entry->d_name, depth + 1);
                }
            }
        }
        ::close(folder);
    }
    // Succeeds only on an empty folder, so an entry that stayed behind makes the result false for
    // each folder above it too.
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

void onSignal(int signal) {
    for (std::atomic<pid_t>& slot : g_children) {
        if (const pid_t pid = slot.load(); pid > 0) {
            ::kill(pid, SIGKILL);
            // Waits until the child is really gone, trying again when another signal interrupts
            // the wait.
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    for (FolderSlot& slot : g_folders) {
        if (slot.state.load() == Slot::Published) {
            removeTree(AT_FDCWD, slot.path.data(), 0);
        }
    }
    // Ends as the signal would have ended it without this handler.
    ::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so without this the raise would only leave
    // it pending.
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(signal);
}

/// In a forked child: what the parent kept is the parent's to clean up.
void forget() {
    for (FolderSlot& slot : g_folders) {
        slot.state.store(Slot::Free);
    }
    for (std::atomic<pid_t>& slot : g_children) {
        slot.store(0);
    }
    // Clearing the flag lets the child's first `addFolder` or `addChild` install the handler anew.
    if (g_installed.exchange(false)) {
        for (const int signal : kSignals) {
            ::signal(signal, SIG_DFL);
        }
    }
}

void install() {
    if (g_installed.exchange(true)) {
        return;
    }
    if (!g_forgetsInChild.exchange(true)) {
        pthread_atfork(nullptr, nullptr, forget);
    }
    struct sigaction handling {};
    handling.sa_handler = onSignal;
    sigemptyset(&handling.sa_mask);
    for (const int signal : kSignals) {
        // Each signal holds back the other as well, so a second one cannot break into a cleanup
        // under way.
        sigaddset(&handling.sa_mask, signal);
    }
    for (const int signal : kSignals) {
        struct sigaction was {};
        // Only a default action is replaced. With SA_SIGINFO the handler sits in `sa_sigaction`,
        // so `sa_handler` alone would not tell.
        if (sigaction(signal, nullptr, &was) == 0 && was.sa_handler == SIG_DFL &&
            (was.sa_flags & SA_SIGINFO) == 0) {
            sigaction(signal, &handling, nullptr);
        }
    }
}

std::string_view withoutSlash(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) {
        path.remove_suffix(1);
    }
    return path;
}

} // namespace

void addFolder(std::string_view path) {
    path = withoutSlash(path);
    // The NUL needs a place too, so the longest path kept has 511 bytes.
    if (path.empty() || path.size() >= kLongestPath) {
        return;
    }
    install();
    for (FolderSlot& slot : g_folders) {
        // A failed exchange writes the state it found into this variable, so each slot needs a
        // fresh one.
        Slot free = Slot::Free;
        if (slot.state.compare_exchange_strong(free, Slot::Taken)) {
            std::memcpy(slot.path.data(), path.data(), path.size());
            slot.path[path.size()] = '\0';
            slot.state.store(Slot::Published);
            return;
        }
    }
}

void dropFolder(std::string_view path) {
    path = withoutSlash(path);
    for (FolderSlot& slot : g_folders) {
        Slot published = Slot::Published;
        // A folder added twice holds two slots, and each drop frees one of them.
        if (slot.state.load() == Slot::Published && path == slot.path.data() &&
            slot.state.compare_exchange_strong(published, Slot::Taken)) {
            slot.state.store(Slot::Free);
            return;
        }
    }
}

void addChild(pid_t pid) {
    install();
    for (std::atomic<pid_t>& slot : g_children) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, pid)) {
            return;
        }
    }
}

void dropChild(pid_t pid) {
    for (std::atomic<pid_t>& slot : g_children) {
        pid_t held = pid;
        if (slot.compare_exchange_strong(held, 0)) {
            return;
        }
    }
}

Deferred::Deferred() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals) {
        sigaddset(&held, signal);
    }
    // The earlier mask is kept for the destructor, so scopes may nest. A signal that comes
    // meanwhile stays pending and is delivered once the mask lets it through.
    pthread_sigmask(SIG_BLOCK, &held, &m_was);
}

Deferred::~Deferred() {
    pthread_sigmask(SIG_SETMASK, &m_was, nullptr);
}

} // namespace SignalCleanup
