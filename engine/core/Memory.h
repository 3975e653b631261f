// How the process's heap gives memory back to the system.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string_view>

namespace engine::memory {

/// How the C library's heaps are set as the game starts (`setUpHeaps`).
struct HeapSettings {
    /// Blocks of this size or more, a decoded picture among them, are mapped on their own and unmapped as
    /// soon as they are freed. The C library otherwise raises that size to the largest block freed so far,
    /// after which each decoded picture comes from the heap of the thread that decoded it, and what it leaves
    /// there stays the process's.
    int largeBlock = 0;
    /// The free memory at the top of a heap that the heap keeps rather than giving it back to the system.
    /// The rasteriser takes a drawn frame's memory, a few megabytes when much of the frame changes, at the
    /// top of the main heap and frees it as the frame ends: with the C library's 128 KiB the heap shrank and
    /// grew again some thirty times such a frame, faulting its pages in anew each time.
    int keptTop = 0;
    /// How many heaps the threads share at most. Each keeps its top: one for each of the rasteriser's and
    /// the decoders' threads held some 6 MB more than four after a soak.
    int heaps = 0;
};
constexpr HeapSettings kHeapSettings{.largeBlock = 128 * 1024, .keptTop = 4 * 1024 * 1024, .heaps = 4};

/// Applies `kHeapSettings`, first thing in `main`, before the threads start. False where the C library's heap
/// is not the one in use (another C library, or a sanitizer's allocator), which leaves its own settings.
bool setUpHeaps();
/// Gives back to the system the free pages of every thread's heap, and the tops that they keep: once a burst
/// of work, such as a screen's pictures decoded side by side, has ended.
void releaseFreePages();
/// Takes out of the process's resident memory the pages of the program and its libraries that it never
/// wrote, code and read-only data: a library keeps resident whatever its start-up ran once, and the software
/// rasteriser's compiler, run only as a new kind of drawing first appears, holds more than the game's own
/// code. A page used again is mapped again from the system's file cache, at the cost of a fault. Safe on any
/// thread; it reads the process's mappings, some milliseconds of work.
void releaseUnwrittenFilePages();
/// Whether a mapped file's path names a shared library: its file name ends in ".so", or in ".so" and a
/// version of numbers ("libc.so.6", "libstdc++.so.6.0.30"). Data files that merely contain ".so" are not.
bool isSharedLibraryPath(std::string_view path);

/// Runs `releaseUnwrittenFilePages` on a worker a quiet while after the last work that runs code only once:
/// a scene's start, its pictures put in video memory, the rasteriser compiling for a kind of drawing that it
/// had not drawn with. A release before such work ends keeps little, since the code that it runs comes back,
/// and a burst after a release would hold its code until the next scene. One release at a time: one that
/// falls due while another runs starts once that has ended. Ends as the last release does.
class FilePageRelease {
public:
    using Release = std::function<void()>;

    explicit FilePageRelease(double quietSeconds, Release release = releaseUnwrittenFilePages);
    FilePageRelease(const FilePageRelease&) = delete;
    FilePageRelease& operator=(const FilePageRelease&) = delete;
    ~FilePageRelease();

    /// Work that runs code once went on at `seconds` of play: the release falls due when `quietSeconds` pass
    /// without more.
    void ranCodeOnce(double seconds);
    /// Starts the release once due, unless one is running. Cheap enough for every frame.
    void update(double seconds);
    /// A release has fallen due or will, and has not started.
    bool isPending() const { return m_dueAt.has_value(); }

private:
    double m_quietSeconds;
    Release m_release;
    std::optional<double> m_dueAt;
    std::future<void> m_running;
};

} // namespace engine::memory
