/*
 * Turns content names into full paths by trying each search path and then the resource root, and
 * reads and writes files by full path. The folders and search paths are shared between threads
 * under `m_mutex`, and getters return copies. Changes to where names are looked up raise
 * `m_revision`, which tells caches to forget what they hold. The static functions touch none of
 * this state and report failure through their results.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// "img" and "img/" both become "img/", so they compare equal as search paths. An empty folder
// stays empty and does not turn into the root "/".
std::string asFolder(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && !result.ends_with('/')) {
        result += '/';
    }
    return result;
}

// Made absolute when it is set, so that a later change of the working directory does not move it.
std::string asAbsoluteFolder(std::string_view folder) {
    std::error_code error;
    return asFolder(fs::absolute(folder, error).string());
}

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    // `c_str()` would end at an embedded NUL, and `stat` would then answer for a different,
    // shorter path.
    const bool whole = path.find('\0') == std::string::npos;
    return whole && ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // `write` may take only part of the bytes, so the rest goes round again. An interrupted
        // call returns -1, which counts as 0 here and is simply repeated.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

Files& Files::shared() {
    return Registry::get<Files>();
}

std::string Files::writablePath() const {
    const std::lock_guard lock(m_mutex);
    return m_writablePath;
}

void Files::setWritablePath(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    // No new revision, since `find` does not look in the profile folder.
    m_writablePath = asAbsoluteFolder(folder);
}

std::string Files::resourceRoot() const {
    const std::lock_guard lock(m_mutex);
    return m_resourceRoot;
}

void Files::setResourceRoot(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    m_resourceRoot = asAbsoluteFolder(folder);
    ++m_revision;
}

std::vector<std::string> Files::searchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

// The revision changes only with the search paths themselves: a path added where it already is, or removed
// where it is not, would empty the caches of names for nothing.
void Files::setSearchPaths(const std::vector<std::string>& folders) {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> paths;
    std::ranges::transform(folders, std::back_inserter(paths), asFolder);
    if (paths != m_searchPaths) {
        m_searchPaths = std::move(paths);
        ++m_revision;
    }
}

void Files::addSearchPath(std::string_view folder, bool front) {
    const std::lock_guard lock(m_mutex);
    const std::string path = asFolder(folder);
    const auto found = std::ranges::find(m_searchPaths, path);
    // A folder already listed stays where it is, unless it is wanted in front and is not there
    // yet: adding "b" in front of "a/", "b/" gives "b/", "a/".
    if (found != m_searchPaths.end() && (!front || found == m_searchPaths.begin())) {
        return;
    }
    if (front) {
        std::erase(m_searchPaths, path);
        m_searchPaths.insert(m_searchPaths.begin(), path);
    } else {
        m_searchPaths.push_back(path);
    }
    ++m_revision;
}

void Files::removeSearchPath(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    // Drops every copy of the folder, as `setSearchPaths` keeps duplicates.
    if (std::erase(m_searchPaths, asFolder(folder)) > 0) {
        ++m_revision;
    }
}

std::optional<std::string> Files::find(std::string_view name) const {
    const auto existing = [](std::string path) {
        return statusOf(path) ? std::optional(std::move(path)) : std::nullopt;
    };
    // An empty name finds nothing; joined to a folder, it would find the folder itself.
    if (name.empty() || name.starts_with('/')) {
        return existing(std::string(name));
    }
    const std::lock_guard lock(m_mutex);
    for (const std::string& folder : m_searchPaths) {
        // With the root "/game/" and the search path "hd/", "a.png" is tried as "/game/hd/a.png"
        // and at last as "/game/a.png".
        std::string base = folder.starts_with('/') ? folder : m_resourceRoot + folder;
        if (auto path = existing(base.append(name))) {
            return path;
        }
    }
    return existing(std::string(m_resourceRoot).append(name));
}

std::string Files::fullPath(std::string_view name) const {
    return find(name).value_or(std::string(name));
}

// A folder, or a file that cannot be opened or read, is reported as missing too.
std::optional<std::string> Files::read(std::string_view name) const {
    auto bytes = readOptional(name);
    if (!bytes) {
        log::fault("Missing file: {}", name);
    }
    return bytes;
}

std::optional<std::string> Files::readOptional(std::string_view name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> Files::readFile(const std::string& path) {
    // Asking for the size first also turns folders away, which `fopen` may open for reading.
    const auto size = fileSize(path);
    std::FILE* file = size ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(*size, '\0');
    // The file may have shrunk since its size was taken, so the string is cut to what was read;
    // bytes added since are left out.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::nullopt : std::optional(std::move(bytes));
}

bool Files::writeFile(const std::string& path, std::string_view bytes) {
    makeFolders(folderOf(path));
    // The draft lies in the target's own folder, because a rename cannot cross file systems.
    // `mkostemp` replaces the X's in place, so `draft` then holds the real name.
    std::string draft = path + ".XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    bool written = file >= 0;
    if (written) {
        written = ::fchmod(file, S_IRUSR | S_IWUSR) == 0 && writeAll(file, bytes);
        // `close` stands first so that the file is closed even after a failed write. It can itself
        // report a write error, and then the old file is not replaced.
        written = ::close(file) == 0 && written && rename(draft, path);
    }
    if (!written) {
        ::unlink(draft.c_str());
        log::warning("Cannot write {}", path);
    }
    return written;
}

bool Files::isFile(const std::string& path) {
    return fileSize(path).has_value();
}

bool Files::isFolder(const std::string& path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::optional<std::uint64_t> Files::fileSize(const std::string& path) {
    const auto status = statusOf(path);
    if (!status || !S_ISREG(status->st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status->st_size);
}

/// On failure errno says why.
bool Files::makeFolders(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        errno = EINVAL;
        return false;
    }
    fs::path made;
    for (const fs::path& part : fs::path(path).lexically_normal()) {
        made /= part;
        // Parts of "/a/b/" are "/", "a", "b" and an empty last one, which is skipped. Folders that
        // exist, the root included, give EEXIST and are passed.
        if (!part.empty() && ::mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // EEXIST is also what a plain file in the folder's place gives, so the result is checked.
    if (!isFolder(path)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool Files::remove(const std::string& path) {
    std::error_code error;
    // A symbolic link is removed itself, not what it points to.
    fs::remove_all(path, error);
    return !error;
}

bool Files::rename(const std::string& from, const std::string& to) {
    // Replaces an existing file in one step, which `writeFile` relies on.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> Files::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error midway ends it with the
    // names found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

bool Files::isPlainName(std::string_view name) {
    // The length is given because a view made from the bare literal would stop before the NUL.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string Files::folderOf(std::string_view path) {
    // Without a '/', `rfind` gives `npos`, and adding 1 wraps to 0: "b.png" has the folder "" and,
    // in `nameOf`, the name "b.png". For "a/b.png" they are "a/" and "b.png".
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string Files::nameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

} // namespace engine
