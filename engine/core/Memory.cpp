#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::memory {
namespace {

/// The C library's own first threshold: smaller blocks are the many small objects of a scene.
[[maybe_unused]] constexpr int kLargeBlock = 128 * 1024;

} // namespace

void returnLargeBlocksAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void releaseFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine::memory
