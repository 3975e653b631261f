/*
 * Fills the reward's three labels and plays the timeline that fits the prize.
 */
#include "themes/ruvudarav/RapidBonusRewardProm.h"

#include "engine/scene/Label.h"

#include <fmt/format.h>

RapidBonusRewardProm* RapidBonusRewardProm::create() {
    return engine::loadLayoutAs<RapidBonusRewardProm>("RapidBonusRewardfont", "RapidBonusRewardfont");
}

void RapidBonusRewardProm::bind(engine::LayoutBinder& layout) {
    layout.member("lab_scatter", m_scatter);
    layout.member("lab_winMultip", m_multiplier);
    layout.member("lab_fsCount", m_freeSpins);
}

void RapidBonusRewardProm::setRewardInfo(int freeSpins, int winMultiple, int scatter) {
    // Each label is paired with its number, and a label the layout did not give is skipped while
    // the others are still set.
    for (auto [label, value] :
         {std::pair{m_freeSpins.get(), freeSpins}, std::pair{m_multiplier.get(), winMultiple},
          std::pair{m_scatter.get(), scatter}}) {
        if (label) {
            label->setText(fmt::format("{}", value));
        }
    }
}

void RapidBonusRewardProm::playAnima(int n) {
    // The number becomes part of the timeline's name: 3 plays "idle3".
    playTimeline(fmt::format("idle{}", n));
}
