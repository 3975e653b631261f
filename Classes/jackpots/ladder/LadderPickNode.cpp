/*
 * Turns a ladder pick face up, either because it was touched or because the game reveals it. Both
 * ways pass through turn, which ends its touchability and schedules the face; only a touch also
 * schedules turnCoin, which posts the value. The value has to be set before either happens, since
 * it starts out as kOver.
 */
#include "jackpots/ladder/LadderPickNode.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "util/SoundEffectControl.h"

LadderPickNode* LadderPickNode::create(const ladder::NodeLook& look, int row) {
    constexpr int kLooks = 3;
    // Rows 0 and 3 share a look, as do 1 and 4. A layout name without "{}" ignores the argument
    // and serves each row.
    auto* node = engine::loadLayoutAs<LadderPickNode>(look.className,
                                                      fmt::format(fmt::runtime(look.layout), row % kLooks));
    if (node) {
        node->m_look = &look;
    }
    return node;
}

void LadderPickNode::bind(engine::LayoutBinder& layout) {
    layout.member("sprClick", m_clickSprite);
    layout.member("reward_spr", m_faceSprite);
    m_twoDigits.bind(layout, "two", 2);
    m_threeDigits.bind(layout, "thr", 3);
}

bool LadderPickNode::checkPoint(engine::Vec2 point) {
    constexpr int kOverTheOthers = 9999;
    constexpr float kReportDelay = 0.6f;
    if (!m_touchable || !m_clickSprite->containsWorldPoint(point)) {
        return false;
    }
    setZOrder(kOverTheOthers);
    // For the looks of the six variants the value goes out before the face shows, which takes 0.8
    // to 1.3 seconds.
    scheduleOnce(&LadderPickNode::turnCoin, kReportDelay);
    turn(m_look->faceDelay);
    return true;
}

void LadderPickNode::runFadeOut() {
    // The picked node has already turned, so a reveal of the whole row must pass it by or its face
    // would be scheduled twice.
    if (m_touchable) {
        turn(m_look->revealDelay);
    }
}

void LadderPickNode::turn(float faceDelay) {
    m_touchable = false;
    playTimeline("over");
    scheduleOnce(&LadderPickNode::switchNodeData, faceDelay);
}

void LadderPickNode::removeSelf() {
    onTimelineEnd(nullptr);
    removeFromParent();
}

void LadderPickNode::turnCoin() {
    onTimelineEnd(nullptr);
    sound().playEffectMusic(m_look->clickSound);
    engine::post(kMsgPicked, m_value);
}

void LadderPickNode::switchNodeData() {
    constexpr const char* kJackpots[] = {"jackpot_minor.png", "jackpot_major.png", "jackpot_grand.png"};
    // The pictures stand in the order of the jackpot values, so 1001 gives index 1, the major.
    if (const auto tier = ladder::jackpotOf(m_value)) {
        m_faceSprite->reset(kJackpots[*tier]);
    } else if (m_value == ladder::kOver || m_value == ladder::kNext) {
        m_faceSprite->reset(
            fmt::format("{}_{}.png", m_look->picturePrefix, m_value == ladder::kOver ? "over" : "next"));
    } else {
        m_faceSprite->reset(fmt::format("{}_win.png", m_look->picturePrefix));
        (m_value >= 100 ? m_threeDigits : m_twoDigits).show(m_value);
    }
}

void LadderPickNode::Digits::bind(engine::LayoutBinder& layout, std::string_view prefix, std::size_t count) {
    constexpr const char* kPlaces[] = {"bit", "ten", "hun"};
    layout.member(fmt::format("{}Node", prefix), node);
    places.resize(count);
    for (std::size_t place = 0; place < count; ++place) {
        layout.member(fmt::format("{}_{}", prefix, kPlaces[place]), places[place]);
    }
}

void LadderPickNode::Digits::show(int number) const {
    node->setVisible(true);
    // The units come first: 45 sets 5, then 4.
    for (engine::Sprite* digit : places) {
        digit->reset(fmt::format("jackpot_font_num{}.png", number % 10));
        number /= 10;
    }
}
