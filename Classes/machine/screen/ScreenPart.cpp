#include "machine/screen/ScreenPart.h"

#include <algorithm>

void* ScreenParts::find(const void* id) const {
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found != m_entries.end() ? found->part.get() : nullptr;
}

void* ScreenParts::add(const void* id, std::shared_ptr<void> part) {
    m_entries.push_back({id, std::move(part)});
    return m_entries.back().part.get();
}
