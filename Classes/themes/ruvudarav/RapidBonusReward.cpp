/*
 * Shows what the pick won, then hands over to the screen when the button closes it. The screen
 * should be set before the button can answer, since close tells only a screen it has.
 */
#include "themes/ruvudarav/RapidBonusReward.h"

#include "themes/ruvudarav/RapidBonusRewardProm.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "themes/ruvudarav/RuvudAravPickRules.h"

namespace {
constexpr float kTouchesAfter = 0.5f;
/// The reward always reads "x2" and two scatters; its timeline shows the ones won.
constexpr int kShownMultiplier = 2;
constexpr int kShownScatters = 2;
} // namespace

void RapidBonusReward::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RapidBonusReward::bind(engine::LayoutBinder& layout) {
    bindButton(layout);
    layout.member("node_first", m_first);
}

void RapidBonusReward::initWinInfo(std::vector<REPIDFIRE_CHOICE_ITEM> kinds, int extraSpins,
                                   int /*rapidCount*/, bool doubling) {
    m_kinds = std::move(kinds);
    if (RapidBonusRewardProm* content = RapidBonusRewardProm::create(); content && m_first) {
        // The bonus spins come on top of the pick's base, so the label shows the whole round.
        content->setRewardInfo(RuvudAravRules::kPickBaseSpins + extraSpins, kShownMultiplier, kShownScatters);
        m_first->addChild(content);
        content->playAnima(RuvudAravPick::rewardTimeline(m_kinds, doubling));
    }
    // Stands outside the check above, so the popup can be closed even when its content did not
    // load.
    allowTouchAfter(kTouchesAfter);
}

void RapidBonusReward::close() {
    if (m_screen) {
        // The screen is held weakly: if it has gone, the popup is just removed.
        m_screen->setGameModeInfo();
    }
    remove();
}
