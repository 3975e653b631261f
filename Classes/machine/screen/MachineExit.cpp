/*
 * Takes the player out of a machine, either home or into another tournament room. The home route
 * runs through up to two questions, a tournament prize and then collected bonus items, before
 * `clickBackHomeButton` does the leaving. Both routes save the record first and clear the
 * machine's state only if that worked, because the clearing drops what the save may still need.
 * The search paths of left machines pile up in a list until `releaseLeftMachineFiles` is called.
 */
#include "machine/screen/MachineExit.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusCollectLeaveLayer.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/DemoLeaveTip.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "net/PlayerReports.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/StateUtil.h"
#include "state/UserDataCenter.h"
#include "store/NoCoinProcessManager.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"

#include <utility>

using namespace machine;

namespace {

constexpr int kLeavePromptTag = 1344;
constexpr int kLeavePromptZOrder = 10003;
constexpr const char* kVisitEventToken = "q4r7xk";

} // namespace

void MachineExit::checkGameLayerData() {
    // A gem machine skips both questions. Otherwise, a true answer from the tournament panel means
    // that it has taken over, and nothing more happens here.
    if (betsInGems()) {
        clickBackHomeButton();
    } else if (!m_screen.part<TournamentPanel>().askBeforeLeaving()) {
        backMainLayer();
    }
}

void MachineExit::backMainLayer() {
    // Any bonus items still counted are at stake, so the player is asked first; a count of 0
    // leaves at once.
    if (gameState().getBonusCurNum() != 0) {
        leaveLayerNote();
    } else {
        clickBackHomeButton();
    }
}

void MachineExit::leaveLayerNote() {
    if (BonusCollectLeaveLayer* prompt = BonusCollectLeaveLayer::create(&m_screen)) {
        // The shield goes up only once there is a prompt, as closing the prompt is what takes it
        // down again.
        m_screen.addShieldLayer();
        prompt->showLayerAction();
        m_screen.addChild(prompt, kLeavePromptZOrder, kLeavePromptTag);
    }
}

void MachineExit::closeBonusCollectLeaveLayer() {
    m_screen.removeShieldLayer();
    m_screen.removeChildByTag(kLeavePromptTag);
}

void MachineExit::checkCurrGameIsOneTimesPassLevel() {
    DemoLeaveTip::open(&rootLayer());
}

void MachineExit::clickBackHomeButton() {
    // The flag is set further down, once the leaving is certain. A second call during the fade
    // stops here, so the visit is saved and reported once.
    if (gameState().getIsBackToMap()) {
        return;
    }
    VisitStats& visit = m_screen.visitStats();
    JniGameForAndroidNS::sendFirebaseSpinTimes("spin_times", visit.m_iSpinCountStat, levelKey());
    // The pending win is handed over and zeroed in one step, so a later fold cannot count it
    // again.
    m_screen.settlement().foldSpinIntoMean(std::exchange(visit.m_lServerWinTotalB, 0));
    m_screen.bets().saveLastSpinAverageBets();
    OddsManager::getInstance()->saveOddsInfo();
    gameState().cleanLastWin();
    // A record that fails its check ends the game here, before any of the machine's state is
    // cleared.
    if (!saveUserRecord("gamelayerback")) {
        engine::director().end();
        return;
    }
    // Asked before the state is cleared, and kept for choosing the scene at the end.
    const bool returnsToQuestMap = EventHooks::onLeaving();
    clearMachineState(TAG_SCREEN_TYPE::Lobby);
    // The screen stays on for the fade, but its machine is gone: a step it had waiting would run without
    // the machine's tables, and look its pictures up under no name.
    m_screen.unscheduleAll();
    gameState().setIsBackToMap(true);
    reportVisit();
    SceneManage::switchThroughTransition(returnsToQuestMap ? eSceneId::QuestMap : eSceneId::Lobby);
}

// Unlike the way home, this neither reports the visit nor switches the scene, and it leaves the
// back-to-map flag alone. The last win is cleared even when the answer is false.
bool MachineExit::leaveRoomCleanData() {
    gameState().cleanLastWin();
    if (!saveUserRecord("tournamentchangeroom")) {
        return false;
    }
    clearMachineState(TAG_SCREEN_TYPE::Machine);
    return true;
}

bool MachineExit::saveUserRecord(const std::string& position) {
    // The report comes before the check, so an inconsistent record is still reported when the
    // check turns it down. The check in turn comes before the writes, so a refused record does not
    // overwrite the stored one.
    PlayerReports::reportRecordIfInconsistent(position);
    if (!UserDataCenter::ShareUserDataCenter()->checkUserInfo()) {
        return false;
    }
    m_screen.saveUpdateSqlToDB();
    const DataCenter& state = gameState();
    state.saveTotalCoinNumToXml();
    state.saveTotalDiamondNumToXml();
    state.saveCurrLevelIdxToXml();
    state.saveCurrLevelExperToXml();
    state.saveTotalSpinNumToXml();
    return true;
}

void MachineExit::clearMachineState(TAG_SCREEN_TYPE next) {
    CsvUtil::sharedCsvUtil()->clearCsvLevelInfo();
    lineLogic().gameOverBackHomeClear();
    gameState().clearSprite();
    ProbabilityCtrl::SharedProbaInfo()->cleanSpecialVec();
    reelConfig().setCurrGoScreen(next);
    gameState().clearGameFIFO();
    // An out-of-coins chain belongs to the machine that it began in: left running, it would send the bonus
    // wheel's back button into a machine that is no longer in play, built with another's tables.
    gameState().getNoCoinProcessManager()->setInNoCoinPrecess(false);
    // Added once for each machine left, so several room changes in a row leave several paths
    // waiting.
    m_leftLevelPaths.push_back(StateUtil::getLevelPath());
}

void MachineExit::releaseLeftMachineFiles() {
    // The list is emptied before the loop runs over its old content, so a second call finds
    // nothing to remove.
    for (const std::string& path : std::exchange(m_leftLevelPaths, {})) {
        engine::Files::shared().removeSearchPath(path);
    }
}

void MachineExit::reportVisit() {
    const VisitStats& visit = m_screen.visitStats();
    SpinInfo record(JniGameForAndroidNS::getDeviceUuid());
    record.game = levelKey();
    record.level = gameState().getCurrLevelIdx();
    record.spins = visit.m_iSpinCountStat;
    record.bets = std::to_string(visit.m_lServerBetTotal);
    // This total is separate from the pending win that `clickBackHomeButton` has already set to
    // zero.
    record.wins = std::to_string(visit.m_lServerWinTotalA);
    record.odds = visit.m_fSpinStat;
    const std::string json = record.toJson();
    HttpSender::report(json);
    JniGameForAndroidNS::jniAdjustEventTrack(kVisitEventToken, json);
}
