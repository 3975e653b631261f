#include "themes/rizozur/RandomTimesAnima.h"

#include "engine/core/Random.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "util/Draw.h"

RandomTimesAnima* RandomTimesAnima::create(engine::Node* /*owner*/, int count) {
    auto* roll = engine::loadLayoutAs<RandomTimesAnima>("RizozurBonusFreeLayer", "RizozurBonusFree");
    if (roll) {
        roll->playTimeline("idleframe");
        roll->setPlayaAniType(count);
    }
    return roll;
}

void RandomTimesAnima::bind(engine::LayoutBinder& layout) {
    layout.member("times_sp", m_countSprite);
}

void RandomTimesAnima::playRollTimeAni() {
    constexpr int kRolls = 3;
    // Which of its rolls the count plays is look alone: drawn from the decoration's stream, so that the spins
    // after the pick draw as they would have.
    playTimeline(fmt::format("actionframe{}", Draw::below(engine::Random::decoration(), kRolls)));
    onTimelineEnd([this] { aniCompletedCallback(); });
}

void RandomTimesAnima::aniCompletedCallback() {
    engine::FrameCache::get().addSheet("Rizozur_free_font.plist");
    m_countSprite->reset(fmt::format("Rizozur_free_{}.png", m_playType));
}
