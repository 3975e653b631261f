#include "tools/driver/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess() : m_scratch(std::in_place) {
    m_pid = fork();
    if (m_pid == 0) {
        setenv("TMPDIR", m_scratch->path().c_str(), 1);
    } else if (m_pid < 0) {
        m_scratch.reset();
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        wait();
    }
}

std::optional<int> ChildProcess::wait() {
    if (m_pid <= 0 || m_reaped) {
        return std::nullopt;
    }
    int status = 0;
    pid_t reaped = -1;
    do {
        reaped = waitpid(m_pid, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    m_reaped = true;
    m_scratch.reset();
    return reaped == m_pid ? std::optional(status) : std::nullopt;
}
