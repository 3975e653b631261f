#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds content by name along the search paths, and knows where the player's own files go. A name that
/// starts with '/' is a full path and is used as it is. Names are case-sensitive. Safe to use from any
/// thread.
class Files {
public:
    static Files& shared();

    /// The profile folder, ending in '/'.
    std::string writablePath() const;
    void setWritablePath(std::string_view folder);

    /// The shipped content, ending in '/'. It is searched last, and relative search paths lie under it.
    std::string resourceRoot() const;
    void setResourceRoot(std::string_view folder);

    /// Searched in order, before the resource root.
    std::vector<std::string> searchPaths() const;
    void setSearchPaths(const std::vector<std::string>& folders);
    /// Adds a folder at the end, or the front. One that is there already is not added twice.
    void addSearchPath(std::string_view folder, bool front = false);
    void removeSearchPath(std::string_view folder);
    /// Changes whenever a name may have come to mean another file, so that caches know to look again.
    unsigned revision() const { return m_revision; }
    /// To be called after files were added or replaced under the search paths.
    void contentChanged() { ++m_revision; }

    /// The full path of a file or folder, or nothing. Never a fault.
    std::optional<std::string> find(std::string_view name) const;
    /// True of folders too.
    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// The full path, or the name unchanged when nothing has it.
    std::string fullPath(std::string_view name) const;

    /// A file's bytes. One that is missing is reported as missing content.
    std::optional<std::string> read(std::string_view name) const;
    /// The same for a file that may rightly be absent.
    std::optional<std::string> readOptional(std::string_view name) const;

    // These take full paths and search nothing.
    static std::optional<std::string> readFile(const std::string& path);
    /// Writes a new file and renames it over the old, so that a kill leaves one of them whole. Makes the
    /// folders. Only the owner may read or change it, whatever the umask.
    static bool writeFile(const std::string& path, std::string_view bytes);
    static bool isFile(const std::string& path);
    static bool isFolder(const std::string& path);
    static std::optional<std::uint64_t> fileSize(const std::string& path);
    /// Each folder that it makes is its owner's alone, whatever the umask; one that exists keeps its mode.
    static bool makeFolders(const std::string& path);
    /// Removes a file, or a folder with all in it. True when it is gone, or was never there.
    static bool remove(const std::string& path);
    static bool rename(const std::string& from, const std::string& to);
    /// The names in a folder, sorted.
    static std::vector<std::string> list(const std::string& folder);

    /// Whether a name from outside is one plain path component: not empty, "." or "..", no separator or NUL.
    static bool isPlainName(std::string_view name);
    /// All up to and including the last '/', and all after it.
    static std::string folderOf(std::string_view path);
    static std::string nameOf(std::string_view path);

private:
    mutable std::mutex m_mutex;
    std::string m_writablePath;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::atomic<unsigned> m_revision = 0;
};

} // namespace engine
