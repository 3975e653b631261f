#include "machine/freespins/BonusHandOff.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/EffectPlayer.h"

using namespace machine;

void BonusHandOff::playBonusEffect() {
    // TODO(machine/freespins)
    m_screen.runLater(&BonusHandOff::enterBonusGame);
}

void BonusHandOff::enterBonusGame() {
    const int scenes = engine::director().sceneCount();
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    gameState().setCurrLevelBonusGame();
    if (engine::director().sceneCount() == scenes) {
        reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::Machine);
        m_screen.effects().skip(EFFECT_BONUS);
    }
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
