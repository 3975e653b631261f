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
/// Takes out of the process's resident memory the pages of the program and its libraries that it never
/// wrote, code and read-only data: a library keeps resident whatever its start-up ran once, and the software
/// rasteriser's compiler, run only as a new kind of drawing first appears, holds more than the game's own
/// code. A page used again is mapped again from the system's file cache, at the cost of a fault. Safe on any
/// thread; it reads the process's mappings, some milliseconds of work.
void releaseUnwrittenFilePages();

} // namespace engine::memory
