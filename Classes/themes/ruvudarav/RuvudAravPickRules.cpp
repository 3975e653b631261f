/*
 * Deals the eight items, keeps the state of a pick and chooses the layouts and timelines that show
 * it. `Round::pick` is the one place where a round changes, so the screen and `playAtRandom`
 * follow the same rules.
 */
#include "themes/ruvudarav/RuvudAravPickRules.h"

#include "util/Draw.h"

#include <algorithm>

namespace RuvudAravPick {

Deal deal(engine::Random& random) {
    std::array<REPIDFIRE_CHOICE_ITEM, kItems> kinds{
        CHOICE_ITEM_SCATTER,  CHOICE_ITEM_MULTIPLE, CHOICE_ITEM_MULTIPLE, CHOICE_ITEM_MULTIPLE,
        CHOICE_ITEM_FREESPIN, CHOICE_ITEM_FREESPIN, CHOICE_ITEM_FREESPIN, CHOICE_ITEM_FREESPIN};
    for (int k = 1; k < kItems; ++k) {
        std::swap(kinds[k], kinds[Draw::below(random, k + 1)]);
    }
    // Only the kinds are shuffled; values go out in slot order. Ending items in slots 1, 4 and 6
    // get doubling, 3 and 2. Each table needs as many entries as its kind has items above.
    constexpr std::array kEndingValues{kDoubling, 3, 2};
    constexpr std::array kFreeSpinSpins{2, 3, 2, 5};
    std::size_t ending = 0;
    std::size_t freeSpins = 0;
    Deal dealt;
    for (int slot = 0; slot < kItems; ++slot) {
        Item& item = dealt[slot];
        item.kind = kinds[slot];
        if (item.kind == CHOICE_ITEM_MULTIPLE) {
            item.value = kEndingValues[ending++];
            item.spins = item.value == kDoubling ? 0 : item.value;
        } else if (item.kind == CHOICE_ITEM_FREESPIN) {
            item.spins = kFreeSpinSpins[freeSpins++];
        }
    }
    return dealt;
}

int revealLayout(const Item& item) {
    if (item.kind == CHOICE_ITEM_MULTIPLE) {
        return item.value == kDoubling ? 2 : 4;
    }
    // The enum's numbers are part of the layout names here, so reordering it would change which
    // layout loads.
    return item.kind + 1;
}

int rewardTimeline(const std::vector<REPIDFIRE_CHOICE_ITEM>& kinds, bool doubling) {
    const auto has = [&](REPIDFIRE_CHOICE_ITEM kind) {
        return std::ranges::find(kinds, kind) != kinds.end();
    };
    const bool scatter = has(CHOICE_ITEM_SCATTER);
    const bool spins = has(CHOICE_ITEM_FREESPIN);
    // Free spins matter only together with doubling: scatter, spins and doubling give 6, but
    // scatter and spins alone give 3.
    if (scatter) {
        return doubling ? (spins ? 6 : 4) : 3;
    }
    return doubling ? (spins ? 5 : 2) : 1;
}

bool Round::pick(int slot) {
    if (m_ended || slot < 0 || slot >= kItems || m_picked[slot]) {
        return false;
    }
    m_picked[slot] = true;
    const Item& picked = m_items[slot];
    m_extraSpins += picked.spins;
    // Spins add up on each pick, a kind is listed once: picking 2, 5 and then the ending 3 gives
    // ten extra spins and two kinds.
    if (std::ranges::find(m_kinds, picked.kind) == m_kinds.end()) {
        m_kinds.push_back(picked.kind);
    }
    if (picked.kind == CHOICE_ITEM_MULTIPLE) {
        m_doubling = picked.value == kDoubling;
        m_ended = true;
    }
    return true;
}

Round playAtRandom(engine::Random& random) {
    Round round(deal(random));
    std::vector<int> slots(kItems);
    for (int slot = 0; slot < kItems; ++slot) {
        slots[slot] = slot;
    }
    // Five items do not end the pick, so the sixth different slot ends it at the latest.
    while (!round.ended() && !slots.empty()) {
        round.pick(Draw::take(random, slots));
    }
    return round;
}

} // namespace RuvudAravPick
