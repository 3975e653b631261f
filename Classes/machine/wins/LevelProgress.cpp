#include "machine/wins/LevelProgress.h"

#include "machine/screen/BetSelector.h"
#include "machine/screen/GameMainLayer.h"

void LevelProgress::updataProgressValue() {
    // TODO(machine/wins)
    m_screen.bets().rememberTopBet();
}

void LevelProgress::playLevelUpEffect() {
    // TODO(machine/wins)
    m_screen.showNewAllEffect();
}
