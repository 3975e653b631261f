/*
 * Loads the intro and the water from their layouts and lets the intro's first accepted tap lead to
 * the game's start.
 */
#include "themes/ravo/RavoBonusLayers.h"

#include "bonus/BonusEffects.h"
#include "themes/ravo/BonusRavoGame.h"

RavoBonusBg* RavoBonusBg::create(BonusRavoGame* owner) {
    // Registered before the layout loads, so that the loader can hand the intro its owner.
    engine::registerLoader("ravoBonusBg", [owner] { return engine::create<RavoBonusBg>(owner); });
    return engine::loadLayout<RavoBonusBg>("RavoBonusGameBg");
}

void RavoBonusBg::onEnter() {
    CustomerLayer::onEnter();
    scheduleOnce(&RavoBonusBg::allowTouch, kAllowTouchDelay);
}

bool RavoBonusBg::onTouchBegan(const engine::Touch& /*touch*/) {
    // Taking the flag down with the test lets one tap through; a second would start the game
    // twice.
    if (!std::exchange(m_isAllowTouch, false)) {
        return true;
    }
    playTimeline("out");
    bonus::playSound("sound_ravo_ship_go.mp3");
    scheduleOnce(&RavoBonusBg::removeLayer, kLeaveTime);
    return true;
}

void RavoBonusBg::removeLayer() {
    if (BonusRavoGame* game = m_owner.get()) {
        game->startGame();
    }
    removeFromParent();
}

RavoBgWaterLayer* RavoBgWaterLayer::create(engine::LayoutOwner* owner) {
    return engine::loadLayoutAs<RavoBgWaterLayer>("game_screen_bg", "RavoBonusGameBgWater", owner);
}
