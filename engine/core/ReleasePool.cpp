/*
 * Empties the pool in rounds: destructors add to the emptied member while the swapped-out batch
 * dies.
 */
#include "engine/core/ReleasePool.h"

#include "engine/core/Registry.h"

namespace engine {

ReleasePool& ReleasePool::get() {
    return Registry::get<ReleasePool>();
}

void ReleasePool::drain() {
    while (!m_objects.empty()) {
        std::vector<RefPtr<Object>> released;
        released.swap(m_objects);
    }
}

} // namespace engine
