// How the process's heap gives memory back to the system.
#pragma once

namespace engine::memory {

/// Has every block of a picture's size or more mapped on its own, and unmapped as soon as it is freed. The
/// C library otherwise raises that size to the largest block freed so far, after which each decoded picture
/// comes from the heap of the thread that decoded it, and what it leaves there stays the process's.
void returnLargeBlocksAtOnce();
/// Gives back to the system the free pages of every thread's heap: once a burst of work, such as a
/// screen's pictures decoded side by side, has ended.
void releaseFreePages();

} // namespace engine::memory
