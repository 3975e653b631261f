/*
 * Starts each overlay's timeline as its layout loads and decides how the overlay leaves. Several
 * leave after a fixed delay, RerEriFlyAnima when its timeline ends, while CrockGoldAnima schedules
 * no removal here. DiamondAnima starts its removal clock only when it is told its colour.
 */
#include "machine/setpieces/layers/Overlays.h"

#include "engine/scene/Sprite.h"
#include "state/DataCenter.h"

void CrockGoldAnima::onNodeLoaded() {
    playTimeline(fmt::format("action{}", DataCenter::SharedDataCenter()->spin.goldPotRow));
}

void RerEriChangeAnima::onNodeLoaded() {
    constexpr float kSeconds = 2;
    playTimeline("idleframe");
    scheduleOnce(&RerEriChangeAnima::remove, kSeconds);
}

void RerEriFlyAnima::onNodeLoaded() {
    playTimeline("idleframe");
    onTimelineEnd([this] { remove(); });
}

void DiamondAnima::bind(engine::LayoutBinder& layout) {
    layout.member("spr_diamond", m_diamond);
}

void DiamondAnima::replaceSprite(int symbolType) {
    constexpr std::array kColors{"blue", "red", "yellow"};
    constexpr float kSeconds = 4;
    // A negative type turns into a huge index, so one test rejects both ends: 2 gives yellow,
    // while 3 and -1 leave the picture as it was. The removal below is scheduled in either case.
    if (const auto index = static_cast<std::size_t>(symbolType); m_diamond && index < kColors.size()) {
        m_diamond->reset(fmt::format("Diamond_diamond_{}.png", kColors[index]));
    }
    scheduleOnce(&DiamondAnima::remove, kSeconds);
}

void QDragonChangeAnima::onNodeLoaded() {
    constexpr float kSeconds = 2.5f;
    playTimeline("Default Timeline");
    scheduleOnce(&QDragonChangeAnima::remove, kSeconds);
}

QDragonChooseAni* QDragonChooseAni::create(int type) {
    constexpr std::array kColors{"Red", "Yellow", "Green"};
    // Type 1 maps to index 0, and type 0 wraps round to a huge index that the test rejects.
    const auto index = static_cast<std::size_t>(type - 1);
    if (index >= kColors.size()) {
        return nullptr;
    }
    return engine::loadLayoutAs<QDragonChooseAni>(fmt::format("QDragon{}", type),
                                                  fmt::format("BounsQDragon{}.ccbi", kColors[index]));
}
