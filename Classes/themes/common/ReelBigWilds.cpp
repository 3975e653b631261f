/*
 * Keeps wilds paired with their reel indexes in one list: `slideOff` animates them but keeps them
 * listed, and `clear` empties it.
 */
#include "themes/common/ReelBigWilds.h"

#include "engine/actions/Actions.h"
#include "machine/screen/GameMainLayer.h"
#include "reels/SlotReelLayer.h"

void ReelBigWilds::add(SymbolSpriteUnit* wild, int reel) {
    if (wild) {
        m_wilds.push_back({wild, reel});
    }
}

void ReelBigWilds::slideOff() {
    for (const Held& held : m_wilds) {
        const SlotReelLayer* reel = m_screen.reelLayer(held.reel);
        if (!reel) {
            continue;
        }
        // The move's target is absolute: x stays the wild's own, and the reel's slider distance is
        // the height it ends at, not an offset.
        const engine::Vec2 place = held.wild->position();
        held.wild->run(act::sequence(
            act::jumpTo(kHopSeconds, place, kHopHeight),
            act::moveTo(reel->reelRunNormalTimeCalc(), {place.x, reel->getCurrActionSliderDistance()})));
    }
}

void ReelBigWilds::clear() {
    // The list is empty before the first removal, while the exchanged copy's references keep each
    // wild alive.
    for (const Held& held : std::exchange(m_wilds, {})) {
        held.wild->removeFromParent();
    }
}

SymbolSpriteUnit* ReelBigWilds::onReel(int reel) const {
    const auto held = std::ranges::find(m_wilds, reel, &Held::reel);
    return held == m_wilds.end() ? nullptr : held->wild.get();
}
