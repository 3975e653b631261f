#include "engine/core/Registry.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    const void* key;
    void (*destroy)();
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

} // namespace

void Registry::add(const void* key, void (*destroyer)()) {
    entries().push_back({key, destroyer});
}

void Registry::destroy(const void* key) {
    const auto found = std::ranges::find(entries(), key, &Entry::key);
    if (found != entries().end()) {
        const Entry entry = *found;
        entries().erase(found);
        entry.destroy();
    }
}

void Registry::clear() {
    // A destructor may bring an entry back to life; it is then simply the next to go.
    while (!entries().empty()) {
        destroy(entries().back().key);
    }
}

} // namespace engine
