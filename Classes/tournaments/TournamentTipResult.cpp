/*
 * Shows one waiting prize and lets the player take it as coins, stake it on a wheel or leave it
 * for later. showResult keeps the row id and reward that the button handlers work with. The flag
 * collectingFromList in the game state splits the paths: when it is set, the list scene is told of
 * the coins and deletes the result; otherwise the machine screen is told and the popup deletes it.
 */
#include "tournaments/TournamentTipResult.h"

#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/Privileges.h"
#include "state/RewardMarks.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentResultScene.h"
#include "util/BaseUtil.h"
#include "util/SceneManage.h"

using namespace machine;

namespace {

// The values are the button tags of the layout, which buttonClick casts straight to this type.
enum class Button { Close = 0, Collect = 1, Wheel = 2 };

/// The task says "TOP 10", and has always let the eleventh in too.
constexpr int kLastPlaceForTask = 10;

} // namespace

TournamentTipResult* TournamentTipResult::create(engine::Node* owner, int rowId) {
    TournamentTipResult* popup = Popup::create(owner);
    if (popup) {
        popup->showResult(rowId);
    }
    return popup;
}

void TournamentTipResult::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("btn_close_item", m_closeButton);
    layout.member("spr_multi", m_wheelBadge);
    layout.member("lab_wheelnum", m_wheelCount);
    layout.member("lab_win", m_win);
    layout.member("lab_rank", m_place);
    layout.member("lab_th", m_suffix);
    layout.callback("button", this, &TournamentTipResult::buttonClick);
}

void TournamentTipResult::setisGameLayer(bool onMachine) {
    m_closeButton->setVisible(!onMachine);
}

void TournamentTipResult::showResult(int rowId) {
    // An id that matches no result gives a reward of 0 and place 1, which is printed as 2.
    const TournamentCalculateInfo result =
        TournamentManager::instance()->findTourCalculateInfo(rowId).value_or(
            TournamentCalculateInfo{.place = 1});
    m_rowId = rowId;
    m_reward = result.reward;
    m_win->setText(DataCenter::changeNumToString(m_reward));
    m_place->setText(std::to_string(result.place + 1));
    m_suffix->setText(BaseUtil::GetRankstrEnd(result.place, false));

    const int wheelSpins = Privileges::multiplierWheels();
    m_wheelCount->setText(DataCenter::changeNumToString(wheelSpins));
    m_wheelBadge->setVisible(wheelSpins > 0);
    // Reported as the result is shown, before any button is pressed, so a task completed by it is
    // ready for showTaskCompleted.
    if (result.place <= kLastPlaceForTask) {
        TaskDateManager::getInstance()->updateTaskData("task_tournament");
    }
}

void TournamentTipResult::buttonClick(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Collect:
        collect();
        break;
    case Button::Wheel:
        openWheel();
        break;
    case Button::Close:
        gameState().tournament.collectingFromList = false;
        break;
    }
    // Comes after the handlers because they still need the popup's parent and opener.
    remove();
}

void TournamentTipResult::collect() {
    constexpr float kToastLift = 60;
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    {
        // The prize's row goes with its coins: the list deletes it as soon as it hears of the collect.
        const RewardMarks::Paying paying({});
        gameState().addTotalCoinNum(m_reward);
        gameState().saveTotalCoinNumToXml();
        // A reference, so clearing it below changes the game state itself.
        if (bool& fromList = gameState().tournament.collectingFromList) {
            engine::post(TournamentResultScene::kMsgBalanceGained);
            engine::post(TournamentResultScene::kMsgCollected);
            fromList = false;
        } else {
            engine::post(ScreenMessage::kBalanceGained);
            // No list is involved on this path, so nothing else would react by deleting the
            // result.
            TournamentManager::instance()->deleteTourCalculate(m_rowId);
        }
    }
    if (showTaskCompleted(kToastLift)) {
        engine::post(TournamentResultScene::kMsgBalanceGained);
    }
}

/// The wheel pays the prize, and has the result deleted when it closes.
void TournamentTipResult::openWheel() {
    TournamentFields& state = gameState().tournament;
    // A value of -1 means that no result is pending. An id already noted is kept, and a prize
    // opened from the list is not noted.
    if (!state.collectingFromList && state.pendingResultId == -1) {
        state.pendingResultId = m_rowId;
    }
    if (BigWinEnhance* wheel = BigWinEnhance::create(opener(), NODE_ROULETTE_TYPE::Tournament, m_reward)) {
        wheel->setTournamentResult(m_rowId);
        // Added to the parent, not to this popup, which removes itself as soon as this method
        // returns.
        parent()->addChild(wheel, 0, RootTag::kTournamentWheel);
    }
    showTaskCompleted(0);
    if (state.collectingFromList) {
        engine::post(TournamentResultScene::kMsgBalanceGained);
    }
}

// Returns whether a tip came up. The lift counts only over the list: collect passes 60 to place
// the tip that far above the window's top edge, while on a machine it sits at the edge whatever is
// passed.
bool TournamentTipResult::showTaskCompleted(float liftOverList) {
    constexpr int kZOrderOnMachine = 128;
    constexpr int kZOrderOnList = 5;
    const engine::Size window = engine::visibleSize();
    if (SceneManage::GetSceneIdCurr() == eSceneId::Machine && LevelBgLayer::Instance()) {
        // From the window's top edge, over the machine's popups and banners.
        return TaskTip::showNext(&rootLayer(), {window.width / 2, window.height}, kZOrderOnMachine) !=
               nullptr;
    }
    return TaskTip::showNext(parent(), {window.width / 2, window.height + liftOverList}, kZOrderOnList) !=
           nullptr;
}
