/*
 * Hands a picked item the front tier of its game's pending list and locks the item. takeNextTier
 * only reads that list; backToParent then tells the game that the tier has been shown.
 */
#include "machine/freespins/pick/JackpotPickItem.h"

void JackpotPickItem::bind(engine::LayoutBinder& layout) {
    PickItem::bind(layout);
    layout.member("spr_jackpot", m_tierSprite);
}

std::string_view JackpotPickItem::tierName(JACKPOT_TYPE tier) {
    constexpr std::string_view kNames[] = {"mini", "minor", "major", "grand"};
    // The range test comes before the lookup, so a tier outside the four names yields an empty
    // view.
    return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND ? kNames[tier] : std::string_view{};
}

bool JackpotPickItem::takeNextTier() {
    const auto pending = game() ? game()->getReelResultSymbolVec() : std::vector<JACKPOT_TYPE>{};
    if (pending.empty()) {
        return false;
    }
    setCantouch(false);
    setJackpotType(pending.front());
    return true;
}

void JackpotPickItem::backToParent() {
    game()->updateResultVec();
}
