/*
 * Binds four labels by name, then refreshes them from the jackpot pools on a timer.
 */
#include "themes/common/JackpotLabels.h"

#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"

void JackpotLabels::bind(engine::LayoutBinder& layout) {
    constexpr const char* kMembers[] = {"lab_mini", "lab_minor", "lab_major", "lab_grand"};
    constexpr float kRefreshInterval = 0.1f;
    for (std::size_t tier = 0; tier < m_labels.size(); ++tier) {
        layout.member(kMembers[tier], m_labels[tier]);
    }
    // Fills the labels at once instead of leaving them until the first tick.
    updateJackpotData();
    m_owner.schedule(this, &JackpotLabels::updateJackpotData, kRefreshInterval);
}

void JackpotLabels::updateJackpotData() {
    for (int tier = 0; engine::Label * label : m_labels) {
        // `tier` advances even where a label is missing, so the later labels keep their own
        // jackpots.
        const std::int64_t coins =
            JackPotCenter::getInstance()->valueInPlay(machine::levelKey(), JACKPOT_TYPE{tier++});
        if (label) {
            label->setText(DataCenter::changeNumToString(coins));
        }
    }
}
