/*
 * Loads a bonus box from its layout and plays one timeline at rest and one on reveal, both chosen
 * by its kind.
 */
#include "themes/sun/SunReward.h"

#include "bonus/ResultPanel.h"

namespace {

struct KindLook {
    const char* resting;
    const char* reveal;
};

KindLook lookOf(REWARDTYPE kind) {
    switch (kind) {
    case REWARDTYPE::End:
        return {"over2", "over2"};
    case REWARDTYPE::Reveal:
        return {"all2", "actionframe2"};
    case REWARDTYPE::Coin:
        break;
    }
    // Coin shares this return, so the function has a result for every value of kind.
    return {"jinbi", "actionframe3"};
}

} // namespace

// Kind and value must be set before the box enters the scene, because onEnter reads both.
SunReward* SunReward::create(REWARDTYPE kind, int value) {
    auto* box = engine::loadLayoutAs<SunReward>("rewardLayer", "SunReward");
    if (box) {
        box->setRewardScore(value);
        box->setRewardType(kind);
    }
    return box;
}

void SunReward::bind(engine::LayoutBinder& layout) {
    layout.member("coin_num", m_valueLabel);
}

void SunReward::onEnter() {
    Layer::onEnter();
    playTimeline(lookOf(m_kind).resting);
    bonus::showGrouped(m_valueLabel, m_value);
}

void SunReward::playAni() {
    playTimeline(lookOf(m_kind).reveal);
}
