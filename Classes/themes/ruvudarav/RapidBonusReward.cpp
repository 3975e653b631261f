#include "themes/ruvudarav/RapidBonusReward.h"

#include "engine/ui/Menu.h"
#include "themes/ruvudarav/RapidBonusRewardProm.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "themes/ruvudarav/RuvudAravPickRules.h"
#include "util/SoundEffectControl.h"

namespace {
constexpr float kTouchesAfter = 0.5f;
constexpr float kCloseDelay = 0.5f;
/// The reward always reads "x2" and two scatters; its timeline shows the ones won.
constexpr int kShownMultiplier = 2;
constexpr int kShownScatters = 2;
} // namespace

void RapidBonusReward::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RapidBonusReward::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("node_first", m_first);
    layout.callback("pressBtn", this, &RapidBonusReward::clickStartBtn);
}

void RapidBonusReward::initWinInfo(std::vector<REPIDFIRE_CHOICE_ITEM> kinds, int extraSpins,
                                   int /*rapidCount*/, bool doubling) {
    m_kinds = std::move(kinds);
    if (RapidBonusRewardProm* content = RapidBonusRewardProm::create(); content && m_first) {
        content->setRewardInfo(RuvudAravRules::kPickBaseSpins + extraSpins, kShownMultiplier, kShownScatters);
        m_first->addChild(content);
        content->playAnima(RuvudAravPick::rewardTimeline(m_kinds, doubling));
    }
    after(kTouchesAfter, [this] { m_touchAllowed = true; });
}

void RapidBonusReward::clickStartBtn() {
    if (!std::exchange(m_touchAllowed, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    playTimeline("end");
    after(kCloseDelay, [this] { removeLayer(); });
}

void RapidBonusReward::removeLayer() {
    if (m_screen) {
        m_screen->setGameModeInfo();
    }
    remove();
}
