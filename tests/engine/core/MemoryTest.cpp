#include "engine/core/Memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace engine::memory {
namespace {

constexpr double kQuiet = 1;

/// Until the releases started on the worker have counted themselves, or a few seconds have passed.
int countOnceRun(const std::atomic<int>& count, int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (count < expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return count;
}

#if defined(__GLIBC__)
// Read back through what the main heap's top keeps: a little, such as a frame's memory, until the heaps are
// trimmed, and more not at all.
TEST(MemoryTest, TheMainHeapsTopKeepsWhatTheSettingsSayUntilTrimmed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator is the one in use";
#else
    ASSERT_TRUE(setUpHeaps());
    const auto keptAtTheTop = [] { return mallinfo2().keepcost; };
    constexpr auto kKept = static_cast<std::size_t>(kHeapSettings.keptTop);
    constexpr auto kBlock = static_cast<std::size_t>(kHeapSettings.largeBlock) / 16;
    // Blocks that the heap gives, below a large block, taken until the heap has grown at its top by
    // `bytes`, then freed together. A process that has run other work has free holes below the top,
    // which serve the first of them and take them back when freed: counting blocks alone measured the
    // holes. The blocks hold their own list.
    const auto takeAndFree = [](std::size_t bytes) {
        constexpr std::size_t kLimit = 512 * 1024 * 1024;
        const auto top = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
        const std::uintptr_t start = top();
        void* taken = nullptr;
        for (std::size_t total = 0; top() < start + bytes && total < kLimit; total += kBlock) {
            void* block = std::malloc(kBlock);
            std::memset(block, 1, kBlock);
            *static_cast<void**>(block) = taken;
            taken = block;
        }
        const bool grew = top() >= start + bytes;
        while (taken != nullptr) {
            void* next = *static_cast<void**>(taken);
            std::free(taken);
            taken = next;
        }
        return grew;
    };
    constexpr std::size_t kNothing = 16 * 1024;

    releaseFreePages();
    ASSERT_LT(keptAtTheTop(), kNothing);
    ASSERT_TRUE(takeAndFree(kKept / 4)) << "the main heap did not grow at its top";
    EXPECT_GE(keptAtTheTop(), kKept / 4) << "a little was given back at once";
    releaseFreePages();
    EXPECT_LT(keptAtTheTop(), kNothing) << "kept after the trim";

    ASSERT_TRUE(takeAndFree(kKept * 4)) << "the main heap did not grow at its top";
    EXPECT_LT(keptAtTheTop(), kKept + 4 * kBlock) << "more than the top keeps was kept";
#endif
}
#endif

// Only the program's libraries stay mapped while it runs: another file's pages could be unmapped and their
// addresses given to memory whose contents the release would lose.
TEST(MemoryTest, TellsASharedLibraryByItsFileName) {
    const struct {
        const char* path;
        bool isLibrary;
    } cases[] = {
        {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", true},
        {"/usr/lib/x86_64-linux-gnu/libc.so.6", true},
        {"/usr/lib/x86_64-linux-gnu/libstdc++.so.6.0.30", true},
        {"/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", true},
        {"libz.so", true},
        {"/home/player/.local/share/reelhaven/sounds/reel.sound", false},
        {"/home/player/.local/share/reelhaven/user.sol", false},
        {"/srv/cache.so/pictures.pack", false},
        {"/tmp/track.so.ogg", false},
        {"/tmp/libfoo.so.", false},
        {"/tmp/libfoo.so.1a", false},
        {"/tmp/libfoo.so..1", false},
        {"/tmp/lib.so.data.so.2", true},
        {"", false},
    };
    for (const auto& [path, isLibrary] : cases) {
        EXPECT_EQ(isSharedLibraryPath(path), isLibrary) << path;
    }
}

// The times are seconds of play handed in as a frame would: the release sees no clock of its own.
TEST(FilePageReleaseTest, ReleasesOnceAQuietWhileAfterEachBurstOfCodeRunOnce) {
    std::atomic<int> releases = 0;
    {
        FilePageRelease release(kQuiet, [&releases] { ++releases; });
        EXPECT_FALSE(release.isPending());
        release.update(100);
        EXPECT_EQ(countOnceRun(releases, 0), 0) << "nothing ran yet";

        // A scene starts, and the rasteriser compiles twice more before the scene is quiet.
        release.ranCodeOnce(0);
        release.update(0.9);
        release.ranCodeOnce(0.9);
        release.update(1.5);
        release.ranCodeOnce(1.5);
        release.update(2.4);
        EXPECT_TRUE(release.isPending());
        EXPECT_EQ(releases, 0) << "released while the burst went on";
        release.update(2.5);
        EXPECT_FALSE(release.isPending());
        EXPECT_EQ(countOnceRun(releases, 1), 1);
        release.update(3);
        release.update(60);

        // A new kind of drawing long after: its code goes too.
        release.ranCodeOnce(61);
        release.update(62);
        EXPECT_EQ(countOnceRun(releases, 2), 2);
    }
    EXPECT_EQ(releases, 2);
}

TEST(FilePageReleaseTest, OneDueWhileAnotherRunsStartsOnceThatHasEnded) {
    std::atomic<int> releases = 0;
    std::promise<void> ending;
    std::shared_future<void> ended = ending.get_future().share();
    FilePageRelease release(kQuiet, [&releases, ended] {
        ++releases;
        ended.wait();
    });
    release.ranCodeOnce(0);
    release.update(1);
    ASSERT_EQ(countOnceRun(releases, 1), 1);
    // The code that ran meanwhile may lie in mappings that the running one has read already.
    release.ranCodeOnce(1.2);
    release.update(5);
    EXPECT_TRUE(release.isPending());
    ending.set_value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (release.isPending() && std::chrono::steady_clock::now() < deadline) {
        release.update(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(countOnceRun(releases, 2), 2);
}

} // namespace
} // namespace engine::memory
