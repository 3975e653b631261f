#include "platform/desktop/Profile.h"

#include "util/SafePath.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

std::string Profile::defaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/reelhaven";
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/reelhaven" : std::string();
}

std::unique_ptr<Profile> Profile::open(const std::string& folder, std::string& error) {
    const auto fail = [&](std::string_view why) {
        error = fmt::format("cannot use the profile '{}': {}", folder, why);
        return nullptr;
    };
    std::error_code problem;
    fs::create_directories(folder, problem);
    if (!problem) {
        fs::permissions(folder, fs::perms::owner_all, problem);
    }
    const std::string path = problem ? std::string() : fs::canonical(folder, problem).string() + "/";
    if (problem) {
        return fail(problem.message());
    }

    // The system drops the lock with the process, so a crash leaves none behind.
    const int lock =
        ::open((path + SafePath::kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) {
        return fail(std::strerror(errno));
    }
    auto profile = std::make_unique<Profile>(path, lock);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        return fail(errno == EWOULDBLOCK ? "the game is already running on it" : std::strerror(errno));
    }
    return profile;
}

Profile::~Profile() {
    close(m_lock);
}
