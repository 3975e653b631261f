/*
 * Spins a coin until it is touched, then hides it, draws its level, fades in that level's picture
 * and posts the level.
 */
#include "bonus/coins/LevelCoin.h"

#include "bonus/BonusEffects.h"
#include "bonus/rules/CoinRounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

void LevelCoin::bind(engine::LayoutBinder& layout) {
    layout.member("coin", m_face);
    m_touchArea = m_face.get();
}

void LevelCoin::runactinRotate() {
    constexpr float kFastestTurn = 4, kSlowestTurn = 6;
    if (m_face) {
        // A random time per turn keeps the coins from spinning in step.
        const float seconds = engine::Random::decoration().uniform(kFastestTurn, kSlowestTurn);
        m_face->run(act::forever(act::rotateBy(seconds, 360)));
    }
}

void LevelCoin::open() {
    setZOrder(kZPicked);
    // This asks whether a delay is given, not how long it is; a delay of 0 would count too.
    if (m_row.turnDelay) {
        scheduleOnce(&LevelCoin::turnCoin, *m_row.turnDelay);
        playTimeline("disappear");
    } else {
        bonus::playThen(*this, "disappear", [this] { turnCoin(); });
    }
    bonus::playSound(m_row.selectSound);
}

void LevelCoin::turnCoin() {
    if (m_row.turnDelay) {
        playTimeline("appear");
    }
    // Drawn at the turn, not at the touch, so level() is still 0 in between.
    m_level = CoinLevelRound::drawLevel();
    m_face->reset(m_row.pictureOf(m_level));
    m_face->setOpacity(0);
    // The post waits for the fade, so the slot is filled after the coin has shown its level.
    m_face->run(act::sequence(act::fadeIn(m_row.fadeInSeconds),
                              act::call([this] { engine::post(kTurned, m_level); })));
}
