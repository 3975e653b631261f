#include "machine/freespins/RewardSpins.h"

#include "machine/screen/GameMainLayer.h"

void RewardSpins::generatoRewardAutoSpin() {
    // TODO(machine/freespins)
}

void RewardSpins::playRewardAutoSpinEffect() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void RewardSpins::refreshRewardProgress() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void RewardSpins::addRewardRecordLayer() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}
