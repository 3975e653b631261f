#include "machine/wins/WinCelebrations.h"

#include "machine/screen/GameMainLayer.h"

void WinCelebrations::playNormalWinEffect() {
    // TODO(machine/wins)
    m_screen.showNewAllEffect();
}

void WinCelebrations::playBigWinEffect() {
    // TODO(machine/wins)
    m_screen.showNewAllEffect();
}

void WinCelebrations::playMegaWinEffect() {
    // TODO(machine/wins)
    m_screen.showNewAllEffect();
}

void WinCelebrations::playFiveOfKindEffect() {
    // TODO(machine/wins)
    m_screen.showNewAllEffect();
}

void WinCelebrations::bigmegaWinAfterRate() {
    // TODO(machine/wins)
}

void WinCelebrations::gameLayerVideoReward(const engine::Payload&) {
    // TODO(machine/wins)
}
