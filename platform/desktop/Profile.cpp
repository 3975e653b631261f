/*
 * Turns a folder's path into an exclusive hold on it. The folder is made, resolved, checked for
 * its owner and mode, and locked, in that order, and the first step that fails ends the attempt
 * with its reason in `error`. The object then owns the lock's descriptor until it is destroyed.
 */
#include "platform/desktop/Profile.h"

#include "engine/io/Files.h"
#include "util/SafePath.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

std::string Profile::defaultFolder() {
    // A relative value is passed over, as the XDG rules ask, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/reelhaven";
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/reelhaven" : std::string();
}

namespace {

/// Another user who may write in the folder could change the player's progress, or plant a link in it.
std::string_view unsafeBecause(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return "it is not a folder";
    }
    if (status.st_uid != ::geteuid()) {
        return "it belongs to another user";
    }
    // Mode 0755 passes; 0775 is refused for its group write bit.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return "others may write in it";
    }
    return {};
}

} // namespace

std::unique_ptr<Profile> Profile::open(const std::string& folder, std::string& error) {
    const auto fail = [&](std::string_view why) {
        error = fmt::format("cannot use the profile '{}': {}", folder, why);
        return nullptr;
    };
    if (!engine::Files::makeFolders(folder)) {
        return fail(std::strerror(errno));
    }
    std::error_code problem;
    // On failure the canonical path is empty and `path` becomes "/", so `problem` is looked at
    // before `path` is used.
    const std::string path = fs::canonical(folder, problem).string() + "/";
    if (problem) {
        return fail(problem.message());
    }
    if (const std::string_view why = unsafeBecause(path); !why.empty()) {
        return fail(why);
    }

    // The system drops the lock with the process, so a crash leaves none behind.
    const int lock =
        ::open((path + SafePath::kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) {
        return fail(std::strerror(errno));
    }
    // The object takes the descriptor before the lock is tried, so a refused lock closes it on the
    // way out.
    auto profile = std::make_unique<Profile>(path, lock);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        return fail(errno == EWOULDBLOCK ? "the game is already running on it" : std::strerror(errno));
    }
    return profile;
}

void Profile::makeNewFilesPrivate() {
    ::umask(S_IRWXG | S_IRWXO);
}

Profile::~Profile() {
    close(m_lock);
}
