/*
 * Numbers part types across all screens, and files one screen's parts by number.
 */
#include "machine/screen/ScreenPart.h"

#include <atomic>

std::size_t ScreenParts::nextSlot() {
    static std::atomic<std::size_t> taken{0};
    return taken++;
}

void* ScreenParts::add(std::size_t slot, std::shared_ptr<void> part) {
    void* added = m_entries.emplace_back(std::move(part)).get();
    // Slot 5 in a two-entry table grows it to six, gaps null.
    if (slot >= m_bySlot.size()) {
        m_bySlot.resize(slot + 1, nullptr);
    }
    m_bySlot[slot] = added;
    return added;
}
