/*
 * Runs a coin of the bonus game from its layout to its removal. The owner is captured when the
 * layout loader is registered and reached through a weak pointer afterwards, so a tap does nothing
 * once the game is gone. One flag decides both whether a tap counts and whether the coin is
 * offered as a touch target.
 */
#include "themes/ravo/RavoReward.h"

#include "bonus/BonusEffects.h"
#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "themes/ravo/BonusRavoGame.h"

RavoReward* RavoReward::create(BonusRavoGame* owner) {
    // Registered before the layout is read, because the loader supplies the owner that the
    // constructor needs.
    engine::registerLoader("ravoReward", [owner] { return engine::create<RavoReward>(owner); });
    // key-literal: a layout
    return engine::loadLayout<RavoReward>("Socre_Ravo_12");
}

void RavoReward::bind(engine::LayoutBinder& layout) {
    layout.member("touchSp", m_touchSp);
    layout.member("scoreLable1", m_scoreLabel);
}

void RavoReward::onEnter() {
    Layer::onEnter();
    enableTouches(kTouchPriority, true);
}

void RavoReward::setScoreNum(int multiplier) {
    m_multiplier = multiplier;
    setLabel(m_scoreLabel, fmt::format("X {}", multiplier));
}

bool RavoReward::onTouchBegan(const engine::Touch& touch) {
    BonusRavoGame* game = m_owner.get();
    if (!m_isAllowTouch || !m_touchSp || !m_touchSp->containsWorldPoint(touch.location) || !game ||
        game->getGameIsFailed()) {
        return false;
    }
    bonus::playSound("sound_ravo_bonus_touch_gold.mp3");
    setRotation(0);
    playTouchAnima();
    // Closes the coin at once: it stays on screen for two more seconds, and a second tap in that
    // time must not count its multiplier again.
    m_isAllowTouch = false;
    m_isPlayAlready = true;
    game->reduceStepAddScore(m_multiplier);
    // Not claimed: a coin behind this one is caught by the same tap.
    return false;
}

std::vector<engine::Node*> RavoReward::touchTargets() const {
    const BonusRavoGame* game = m_owner.get();
    if (m_isAllowTouch && m_touchSp && game && !game->getGameIsFailed()) {
        return {m_touchSp.get()};
    }
    return {};
}

void RavoReward::playTouchAnima() {
    playTimeline("actionframe");
    const float rise = m_touchSp ? m_touchSp->height() : 0;
    run(act::moveTo(kRiseTime, {x(), y() + rise}));
    // The rise takes 1.5 seconds, so the coin rests half a second at the top before it goes.
    after(kRemoveAfterCatch, [this] { removeReward(); });
}

void RavoReward::removeReward() {
    removeFromParent();
}
