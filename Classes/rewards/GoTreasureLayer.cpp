/*
 * Offers a way from the machine to the wheel's scene. Go saves the player's state, clears the
 * machine and then fades over in half a second; Close removes the popup and leaves the machine as
 * it is.
 */
#include "rewards/GoTreasureLayer.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "rewards/RewardServices.h"
#include "tables/CsvUtil.h"
#include "util/SceneManage.h"

using namespace rewards;

namespace {

// The order matters: coins, gems, level, experience and spin count are written out before the
// level tables, line state and sprites are cleared. The spin mode goes back to normal, so the
// machine's mode is not carried along.
void leaveMachine() {
    DataCenter& game = gameState();
    game.cleanLastWin();
    game.saveTotalCoinNumToXml();
    game.saveTotalDiamondNumToXml();
    game.saveCurrLevelIdxToXml();
    game.saveCurrLevelExperToXml();
    game.saveTotalSpinNumToXml();

    CsvUtil::sharedCsvUtil()->clearCsvLevelInfo();
    GameLineLogic::SharedLineInfo()->gameOverBackHomeClear();
    game.clearSprite();
    ProbabilityCtrl::SharedProbaInfo()->cleanSpecialVec();
    game.setCurrSpinMode(SPIN_MODE::Normal);
    game.clearGameFIFO();
}

} // namespace

void GoTreasureLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("onPress", this, &GoTreasureLayer::onPress);
}

void GoTreasureLayer::onPress(engine::Node* button) {
    switch (static_cast<Button>(button->tag())) {
    case Button::Go:
        leaveMachine();
        playClickSound();
        SceneManage::SWitchToScene(eSceneId::MultiplierWheel, eAnimationType::Fade, 0.5f);
        break;
    case Button::Close:
        clickAndRemove();
        break;
    }
}
