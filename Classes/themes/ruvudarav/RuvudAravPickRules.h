#pragma once

#include "themes/ruvudarav/RuvudAravRules.h"

#include <array>
#include <vector>

namespace engine {
class Random;
}

/// The pepper pick as rules: eight hidden items, dealt at random, picked one at a time until an ending item
/// comes up. Free spins start at five; the items add spins, show the scatter feature, or end the pick, one
/// of the three ending items doubling the round's wins. Its screen and the measuring tools play these.
namespace RuvudAravPick {

inline constexpr int kItems = 8;
/// The value of the ending item that doubles the wins instead of adding spins.
inline constexpr int kDoubling = -1;

struct Item {
    REPIDFIRE_CHOICE_ITEM kind = CHOICE_ITEM_FREESPIN;
    /// An ending item's value: -1 (doubling), 3 or 2; 0 for the others.
    int value = 0;
    /// What picking it adds.
    int spins = 0;
};
using Deal = std::array<Item, kItems>;

/// One scatter item, three ending items (-1, 3 and 2) and four free-spin items (2, 3, 2 and 5), shuffled.
Deal deal(engine::Random& random);

/// The number of the item's reveal layout ("RuvudAravChoiceNode%d"): 1 scatter, 2 doubling, 3 free spins,
/// 4 an ending item with spins.
int revealLayout(const Item& item);

/// The reward popup's timeline "idle%d" for the kinds picked and the doubling.
int rewardTimeline(const std::vector<REPIDFIRE_CHOICE_ITEM>& kinds, bool doubling);

/// A pick under way.
class Round {
public:
    explicit Round(const Deal& dealt) : m_items(dealt) {}

    /// Picks a slot. Nothing happens, and false is given, for a slot picked before, out of range, or after
    /// the pick has ended.
    bool pick(int slot);

    bool ended() const { return m_ended; }
    bool picked(int slot) const { return slot >= 0 && slot < kItems && m_picked[slot]; }
    const Item& item(int slot) const { return m_items[slot]; }
    /// Each kind picked, in the order first picked.
    const std::vector<REPIDFIRE_CHOICE_ITEM>& kinds() const { return m_kinds; }
    int extraSpins() const { return m_extraSpins; }
    bool doubling() const { return m_doubling; }
    /// The free spins the pick shows: five and the extra spins.
    int freeSpins() const { return RuvudAravRules::kPickBaseSpins + m_extraSpins; }

private:
    Deal m_items;
    std::array<bool, kItems> m_picked{};
    std::vector<REPIDFIRE_CHOICE_ITEM> m_kinds;
    int m_extraSpins = 0;
    bool m_doubling = false;
    bool m_ended = false;
};

/// Picks slots at random to the end, as the measuring tools play it.
Round playAtRandom(engine::Random& random);

} // namespace RuvudAravPick
