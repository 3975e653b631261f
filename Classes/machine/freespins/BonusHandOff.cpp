#include "machine/freespins/BonusHandOff.h"

#include "machine/screen/GameMainLayer.h"

void BonusHandOff::playBonusEffect() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void BonusHandOff::bonusAniPlay() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void BonusHandOff::removeBonusWinAnima() {
    // TODO(machine/freespins)
}

void BonusHandOff::addQuestTaskBonusGameWin() {
    // TODO(machine/freespins)
}
