#include "tools/driver/ChildProcess.h"

#include "tools/driver/SignalCleanup.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fmt/format.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

ChildProcess::ChildProcess() : m_scratch(std::in_place) {
    // A signal between the fork and the child's registration would leave the child running.
    const SignalCleanup::Deferred deferred;
    m_pid = fork();
    if (m_pid == 0) {
        setenv("TMPDIR", m_scratch->path().c_str(), 1);
    } else if (m_pid > 0) {
        SignalCleanup::addChild(m_pid);
    } else {
        m_scratch.reset();
    }
}

ChildProcess::~ChildProcess() {
    if (isChild()) {
        // Going on would run the rest of the parent's work a second time.
        std::_Exit(EXIT_FAILURE);
    }
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        wait();
    }
}

std::optional<int> ChildProcess::wait() {
    if (m_pid <= 0 || m_reaped) {
        return std::nullopt;
    }
    // Waits first without reaping, so that the pid is not free for another process while the signal
    // handler may still kill it.
    siginfo_t ended{};
    while (waitid(P_PID, static_cast<id_t>(m_pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    SignalCleanup::dropChild(m_pid);
    int status = 0;
    pid_t reaped = -1;
    do {
        reaped = waitpid(m_pid, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    m_reaped = true;
    m_scratch.reset();
    return reaped == m_pid ? std::optional(status) : std::nullopt;
}

std::optional<std::size_t> ChildProcess::firstToEnd(std::span<const ChildProcess* const> children) {
    // A process's descriptor becomes readable when it ends, so one poll waits for the first of them.
    std::vector<pollfd> ends;
    std::vector<std::size_t> places;
    bool everyOneWatched = true;
    for (std::size_t place = 0; place < children.size(); ++place) {
        const ChildProcess& child = *children[place];
        if (child.m_pid <= 0 || child.m_reaped) {
            continue;
        }
        const auto descriptor = static_cast<int>(::syscall(SYS_pidfd_open, child.m_pid, 0));
        everyOneWatched = everyOneWatched && descriptor >= 0;
        if (descriptor >= 0) {
            ends.push_back({.fd = descriptor, .events = POLLIN, .revents = 0});
        }
        places.push_back(place);
    }
    std::optional<std::size_t> ended;
    if (!places.empty() && everyOneWatched) {
        int ready = -1;
        do {
            ready = ::poll(ends.data(), ends.size(), -1);
        } while (ready < 0 && errno == EINTR);
        for (std::size_t at = 0; ready > 0 && at < ends.size() && !ended; ++at) {
            if (ends[at].revents != 0) {
                ended = places[at];
            }
        }
    }
    for (const pollfd& end : ends) {
        ::close(end.fd);
    }
    // Where the kernel gives no descriptors, waiting for the first of them is as good as any.
    if (!ended && !places.empty()) {
        ended = places.front();
    }
    return ended;
}

std::optional<std::string> runApart(const std::function<bool()>& work, bool& succeeded) {
    constexpr int kFailed = 3; // Not 1, which a sanitizer exits with.
    succeeded = false;
    ChildProcess child;
    if (child.isChild()) {
        bool worked = false;
        try {
            worked = work();
        } catch (const std::exception& error) {
            // Said here, since the parent learns only how the process ended.
            std::fprintf(stderr, "%s\n", error.what());
            std::_Exit(EXIT_FAILURE);
        }
        std::exit(worked ? EXIT_SUCCESS : kFailed);
    }
    const std::optional<int> status = child.wait();
    if (!status) {
        return "no process could be started";
    }
    if (WIFSIGNALED(*status)) {
        return fmt::format("crashed: {}", strsignal(WTERMSIG(*status)));
    }
    const int code = WEXITSTATUS(*status);
    if (code != EXIT_SUCCESS && code != kFailed) {
        return fmt::format("exited with {}", code);
    }
    succeeded = code == EXIT_SUCCESS;
    return std::nullopt;
}

bool writeToPipe(int end, const void* data, std::size_t size) {
    // SIGPIPE goes to the thread that wrote, so holding it back on this one is enough; one that was already
    // waiting is left for whoever it was meant for.
    sigset_t pipeSignal{};
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before{};
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigset_t waiting{};
    sigpending(&waiting);
    const bool wasWaiting = sigismember(&waiting, SIGPIPE) == 1;
    ssize_t written = -1;
    do {
        written = ::write(end, data, size);
    } while (written < 0 && errno == EINTR);
    const int error = errno;
    if (written < 0 && error == EPIPE && !wasWaiting) {
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return written == static_cast<ssize_t>(size);
}
