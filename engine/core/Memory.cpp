#include "engine/core/Memory.h"

#include <algorithm>
#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace engine::memory {
namespace {

#if defined(__linux__)
/// A mapping as /proc/self/smaps describes it, and whether its pages are all the file's own.
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool isUnwrittenFile = false;
};

/// The header line of a mapping: "start-end perms offset device inode path".
bool readHeader(const std::string& line, Mapping& mapping) {
    std::istringstream fields(line);
    std::string range;
    std::string permissions;
    std::string offset;
    std::string device;
    unsigned long inode = 0;
    std::string path;
    if (!(fields >> range >> permissions >> offset >> device >> inode) || permissions.size() != 4) {
        return false;
    }
    const auto dash = range.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    std::getline(fields >> std::ws, path);
    mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
    mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
    // Written pages of a private mapping are copies that the file does not have. Only the program's and its
    // libraries' mappings, which stay while it runs: another file's could be unmapped meanwhile, and its
    // addresses given to memory whose contents the advice would lose.
    static const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    mapping.isUnwrittenFile = inode != 0 && permissions[1] == '-' && !path.ends_with("(deleted)") &&
                              (path == program || isSharedLibraryPath(path));
    return true;
}

void dropPages(const Mapping& mapping) {
    if (mapping.isUnwrittenFile && mapping.end > mapping.start) {
        madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    }
}
#endif

} // namespace

bool isSharedLibraryPath(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    constexpr std::string_view kSuffix = ".so";
    for (std::size_t at = name.find(kSuffix); at != std::string_view::npos; at = name.find(kSuffix, at + 1)) {
        // What follows is nothing, or numbers each after a dot.
        std::string_view version = name.substr(at + kSuffix.size());
        bool isVersion = true;
        while (isVersion && !version.empty()) {
            const std::size_t digits = version.find_first_not_of("0123456789", 1);
            isVersion = version[0] == '.' && std::min(digits, version.size()) > 1;
            version.remove_prefix(std::min(digits, version.size()));
        }
        if (isVersion) {
            return true;
        }
    }
    return false;
}

bool setUpHeaps() {
#if defined(__GLIBC__)
    // The C library answers 1 to a setting that it took; an allocator put in its place answers otherwise.
    return mallopt(M_MMAP_THRESHOLD, kHeapSettings.largeBlock) == 1 &&
           mallopt(M_TRIM_THRESHOLD, kHeapSettings.keptTop) == 1 &&
           mallopt(M_ARENA_MAX, kHeapSettings.heaps) == 1;
#else
    return false;
#endif
}

void releaseFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseUnwrittenFilePages() {
#if defined(__linux__)
    // Each mapping's header comes first, then its counts: those of the last one read are known only at the
    // next header.
    std::ifstream smaps("/proc/self/smaps");
    Mapping mapping;
    Mapping next;
    std::string line;
    while (std::getline(smaps, line)) {
        if (readHeader(line, next)) {
            dropPages(mapping);
            mapping = next;
        } else if (line.starts_with("Anonymous:") && line.find_first_of("123456789") != std::string::npos) {
            // A read-only mapping with copies of its own: relocations written before it was made read-only.
            mapping.isUnwrittenFile = false;
        }
    }
    dropPages(mapping);
#endif
}

FilePageRelease::FilePageRelease(double quietSeconds, Release release)
    : m_quietSeconds(quietSeconds), m_release(std::move(release)) {}

FilePageRelease::~FilePageRelease() = default;

void FilePageRelease::ranCodeOnce(double seconds) {
    m_dueAt = std::max(m_dueAt.value_or(0), seconds + m_quietSeconds);
}

void FilePageRelease::update(double seconds) {
    if (!m_dueAt || seconds < *m_dueAt) {
        return;
    }
    // The mappings take some milliseconds to read: never on the frame's thread.
    if (m_running.valid() && m_running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    m_dueAt.reset();
    m_running = std::async(std::launch::async, m_release);
}

} // namespace engine::memory
