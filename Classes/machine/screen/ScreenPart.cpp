#include "machine/screen/ScreenPart.h"

#include <algorithm>

void* ScreenParts::find(const void* id) const {
    const auto found =
        std::ranges::lower_bound(m_byId, id, std::less{}, &std::pair<const void*, void*>::first);
    return found != m_byId.end() && found->first == id ? found->second : nullptr;
}

void* ScreenParts::add(const void* id, std::shared_ptr<void> part) {
    void* added = m_entries.emplace_back(Entry{id, std::move(part)}).part.get();
    const auto place =
        std::ranges::lower_bound(m_byId, id, std::less{}, &std::pair<const void*, void*>::first);
    m_byId.emplace(place, id, added);
    return added;
}
