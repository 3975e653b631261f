/*
 * Takes a player from a machine screen to the lobby after a level-up. A press on Go records where
 * the lobby should scroll and posts a leave message, so the exit itself is left to the receiver.
 * goToNewWorld picks its own way out: leaveScene directly, or a different message while bonus
 * items are held. leaveScene saves progress first, then clears the machine's state and switches
 * scenes through the transition.
 */
#include "lobby/NewWorldUnlockedLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "lines/GameLineLogic.h"
#include "net/PlayerReports.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/CsvUtil.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace {

DataCenter& game() {
    return *DataCenter::SharedDataCenter();
}

} // namespace

void NewWorldUnlockedLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &NewWorldUnlockedLayer::onPress);
}

void NewWorldUnlockedLayer::onEnter() {
    CustomerLayer::onEnter();
    // Cleared on entry, so the request counts as served whichever button is pressed.
    game().popups.newWorldPending = false;
}

void NewWorldUnlockedLayer::onPress(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Go:
        game().lobby.scrollToNewWorld = true;
        game().setCurrSpinMode(SPIN_MODE::Normal);
        engine::post(kMsgLeave);
        game().lobby.lobbyTargetLevelTag = game().getBigLevelTagForCurrLevelIdx() - 1;
        remove();
        break;
    case Button::Close:
        remove();
        break;
    }
}

void NewWorldUnlockedLayer::goToNewWorld() {
    constexpr int kLevelsPerGroup = 10;
    // The division drops the remainder: level index 25 gives 25 / 10 + 2 = 4.
    game().lobby.lobbyTargetLevelTag = game().getCurrLevelIdx() / kLevelsPerGroup + 2;
    if (game().getBonusCurNum() == 0) {
        leaveScene();
    } else {
        engine::post(kMsgCollectLeave);
        remove();
    }
}

void NewWorldUnlockedLayer::leaveScene() {
    DataCenter& state = game();
    state.cleanLastWin();
    PlayerReports::reportRecordIfInconsistent("newworldleave");
    if (!UserDataCenter::ShareUserDataCenter()->checkUserInfo()) {
        // A failed check ends the game before the saves below, so this method does not store user
        // data that did not pass.
        engine::director().end();
        return;
    }
    state.saveTotalCoinNumToXml();
    state.saveTotalDiamondNumToXml();
    state.saveCurrLevelIdxToXml();
    state.saveCurrLevelExperToXml();
    state.saveTotalSpinNumToXml();
    state.setMapLayerType(static_cast<TAG_MAP_LAYER_TYPE>(state.getCurrLevelInMapNum()));

    CsvUtil::sharedCsvUtil()->clearCsvLevelInfo();
    GameLineLogic::SharedLineInfo()->gameOverBackHomeClear();
    state.clearSprite();
    ProbabilityCtrl::SharedProbaInfo()->cleanSpecialVec();
    state.clearGameFIFO();
    state.setCurrSpinMode(SPIN_MODE::Normal);
    SceneManage::SetGoSceneId(eSceneId::Lobby);
    SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
}
