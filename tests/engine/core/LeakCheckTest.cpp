// The leak check that ends every sanitized test program survives what the libraries opened as the game runs
// leave in each thread.

#include "tools/driver/ChildProcess.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr std::uintptr_t kPage = 4096;
/// Where the sanitizer of this compiler takes a thread-local block for an old C library's, with a header of
/// that size before it.
constexpr std::uintptr_t kMisreadOffset = 16;
constexpr std::size_t kBlockBytes = 40;
constexpr int kTries = 8;
constexpr int kMostChunks = 20'000;

/// A thread whose block of the library is given, as the thread first asks for it, the allocator's chunk that
/// starts 16 bytes into a page; it stays until `release`.
class PlacedBlock {
public:
    explicit PlacedBlock(char* (*block)()) {
        m_thread = std::jthread([this, block] {
            std::vector<void*> taken;
            // Chunks of one size come one after another: the block takes the one after the last taken here.
            std::uintptr_t last = 0;
            for (int chunk = 0; chunk < kMostChunks; ++chunk) {
                void* next = std::malloc(kBlockBytes);
                taken.push_back(next);
                const auto address = reinterpret_cast<std::uintptr_t>(next);
                const std::uintptr_t stride = address - last;
                last = address;
                if (stride > 0 && stride < kPage && (address + stride) % kPage == kMisreadOffset) {
                    break;
                }
            }
            const bool placed = reinterpret_cast<std::uintptr_t>(block()) % kPage == kMisreadOffset;
            std::unique_lock lock(m_mutex);
            m_placed = placed;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_released; });
            lock.unlock();
            for (void* chunk : taken) {
                std::free(chunk);
            }
        });
    }
    ~PlacedBlock() { release(); }

    bool placed() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_placed.has_value(); });
        return *m_placed;
    }
    void release() {
        const std::scoped_lock lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<bool> m_placed;
    bool m_released = false;
    std::jthread m_thread;
};

TEST(LeakCheckTest, SurvivesASmallThreadLocalBlockAtTheSixteenthByteOfAPage) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the address sanitizer records the blocks";
#else
    const std::string library = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                                 "lib/libreelhaven-thread-local-block.so")
                                    .string();
    bool placed = false;
    const std::optional<std::string> crash = runApart(
        [&library] {
            void* opened = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
            auto* block = opened ? reinterpret_cast<char* (*)()>(dlsym(opened, "threadLocalBlock")) : nullptr;
            for (int tries = 0; block && tries < kTries; ++tries) {
                PlacedBlock thread(block);
                if (thread.placed()) {
                    // Scans the thread's blocks while it runs, as the check at the end scans a thread that
                    // has not ended; a misread range brings the process down here.
                    __lsan_do_recoverable_leak_check();
                    return true;
                }
            }
            return false;
        },
        placed);
    EXPECT_FALSE(crash) << *crash;
    EXPECT_TRUE(placed) << "no block of " << library << " was given the chunk aimed at";
#endif
}

} // namespace
