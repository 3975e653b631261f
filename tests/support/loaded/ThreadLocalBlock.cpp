// A library that gives each thread a small block of its own, as the libraries that the game opens as it runs
// do. LeakCheckTest loads it.

namespace {
thread_local char block[40];
}

extern "C" __attribute__((visibility("default"))) char* threadLocalBlock() {
    return block;
}
