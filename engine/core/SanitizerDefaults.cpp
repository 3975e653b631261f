// What the address sanitizer's runtime is told before it reads ASAN_OPTIONS; only its builds have it.
#if defined(__SANITIZE_ADDRESS__)

/// The runtime records the thread-local blocks that each thread of a loaded library is given, for the leak
/// check to scan. It takes one that the allocator happens to place 16 bytes into a page for the layout of a C
/// library of 2014, and reads its size and start from the 16 bytes before it, which are the allocator's own
/// header: the leak check then scans a range that is not there, and its tracer crashes. The libraries opened
/// as the game runs (the graphics driver, the network's and sound's) get such blocks, and where they fall
/// depends on what ran beside them. Without the record a block is a heap block like any other, reached
/// through its thread's table of blocks, so that what it holds is still reachable and a leak is still found.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
