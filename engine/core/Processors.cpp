/*
 * Counts the processors open to the calling thread, falling back to the machine's.
 */
#include "engine/core/Processors.h"

#include <algorithm>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

unsigned usableProcessors() {
#if defined(__linux__)
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&processors));
    }
#endif
    // hardware_concurrency may give 0 when the number is unknown.
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace engine
