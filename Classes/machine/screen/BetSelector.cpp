/*
 * Moves the chosen step along the reel's bet ladder and keeps the label and the odds in line with
 * it. A press has to pass the screen's check and the lock, then ends in `selectCoinStep` or
 * `selectGemStep`, which store the index, rewrite the label and report the bet. The index lives in
 * the game state, so the bet is worked out from it anew each time. Apart from this, the class
 * keeps a running average of the bets spun and publishes it for the quests.
 */
#include "machine/screen/BetSelector.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/events/EventHooks.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvUtil.h"
#include "util/SafeMath.h"

using namespace machine;

namespace {

constexpr int kHighLadderSteps = 11;
constexpr int kAverageWindow = 30;
constexpr const char* kBetSound = "Orchard_increase_bet.mp3";

/// The steps of the player's ladder: coins a line, or on a gem machine gems.
int ladderSteps() {
    return static_cast<int>(reelConfig().getBetCoinNum().size());
}

int chosenStep() {
    return gameState().getLastBetValueIdx();
}

std::int64_t topBet() {
    const auto& ladder = reelConfig().getBetCoinNum();
    // `back()` needs at least one element, so an empty ladder answers 0. The last step is taken as
    // the highest, which needs a ladder in rising order.
    return ladder.empty() ? 0 : ladder.back();
}

} // namespace

BetSelector::BetSelector(GameMainLayer& screen)
    : ScreenPart(screen), m_lLastXxSpinAverageBets(settings().getInt64(kAverageBetKey)),
      m_iSpinTimes4AverageBets(settings().getInt(kAverageBetSpinsKey)) {
    // The stored average is published at once, so the quest state has it before the first spin.
    publishAverage();
}

std::int64_t BetSelector::coinBet() {
    // A coin ladder holds the bet for one line: 100 a line on 25 lines makes 2,500. A gem bet is
    // the step's value as it stands.
    return gameState().getLineBetNum() * CsvUtil::sharedCsvUtil()->getLineTotalNum();
}

int BetSelector::gemBet() {
    return static_cast<int>(gameState().getLineBetNum());
}

// ---- Choosing.

void BetSelector::chooseOpeningBet() {
    if (betsInGems()) {
        selectGemStep(0);
    } else {
        selectCoinStep(gameState().calculateMaxBetValueIdx());
    }
    OddsManager::getInstance()->updateInfoByBet();
}

void BetSelector::press(BarButton button) {
    // The order matters: `getBetBtnStatus` may play the tip, so it is asked only when the screen
    // itself would allow the change.
    if (!m_screen.betIsCanChange(button) || !getBetBtnStatus()) {
        return;
    }
    sound().playEffectMusic(kBetSound);
    if (button == BarButton::RaiseBet) {
        betsInGems() ? addBetDiamondNum() : addBetCoinNum();
    } else if (button == BarButton::LowerBet) {
        betsInGems() ? subBetDimaondNum() : subBetCoinNum();
    } else {
        // Any button other than raise and lower jumps to the last step.
        betsInGems() ? selectGemStep(ladderSteps() - 1) : selectCoinStep(ladderSteps() - 1);
    }
    m_screen.setBetChangeData();
    OddsManager::getInstance()->updateInfoByBet();
}

void BetSelector::addBetCoinNum() {
    selectCoinStep(chosenStep() + 1);
}

void BetSelector::subBetCoinNum() {
    selectCoinStep(chosenStep() - 1);
}

void BetSelector::addBetDiamondNum() {
    selectGemStep(chosenStep() + 1);
}

void BetSelector::subBetDimaondNum() {
    selectGemStep(chosenStep() - 1);
}

void BetSelector::setBetCoinNum(int step, bool withSound) {
    // The present step chosen again makes no sound and reports no change.
    if (step == chosenStep()) {
        return;
    }
    selectCoinStep(step);
    if (withSound) {
        sound().playEffectMusic(kBetSound);
    }
    OddsManager::getInstance()->updateInfoByBet();
    m_screen.setBetChangeData();
}

void BetSelector::selectCoinStep(int step) {
    // Callers pass the neighbouring step unchecked and rely on this to go round: with 8 steps, 8
    // becomes 0 and -1 becomes 7.
    gameState().setLastBetValueIdx(step >= ladderSteps() ? 0 : step < 0 ? ladderSteps() - 1 : step);
    updateBetLable();
    EventHooks::onBetChanged(coinBet());
}

void BetSelector::selectGemStep(int step) {
    gameState().setLastBetValueIdx(SafeMath::wrap(step, ladderSteps()));
    updateBetLable();
    EventHooks::onBetChanged(gemBet());
}

void BetSelector::lowerTheBet() {
    // Sets the index directly, so unlike the select methods it sends no `onBetChanged`.
    gameState().setLastBetValueIdx(betsInGems() ? 0 : gameState().calculateMaxBetValueIdx());
    updateBetLable();
    if (!betsInGems()) {
        m_screen.nodes().m_labelTotalBet->setText(DataCenter::changeNumToString(coinBet()));
    }
}

void BetSelector::stepHighLadder(int direction) {
    // Goes round `kHighLadderSteps`, not the length of the reel's own ladder.
    gameState().setLastBetValueIdx(SafeMath::wrap(chosenStep() + direction, kHighLadderSteps));
    m_screen.nodes().m_labelTotalBet->setText(DataCenter::changeNumToString(gameState().getTotalBetNum()));
}

void BetSelector::updateBetLable() {
    const std::int64_t bet = betsInGems() ? gemBet() : coinBet();
    m_screen.nodes().m_labelTotalBet->setText(betsInGems() ? std::to_string(bet)
                                                           : gameState().getStarLevelCoin(bet, 1));
    setScaleBetLable(bet);
}

void BetSelector::setScaleBetLable(std::int64_t value) {
    constexpr std::int64_t kLargestAtFullSize = 999'999'999;
    // The scale is set on each call, so the label returns to full size after a large bet:
    // 999,999,999 stands at 1 and 1,000,000,000 at 0.9.
    m_screen.nodes().m_labelTotalBet->setScale(value > kLargestAtFullSize ? 0.9f : 1.0f);
}

// ---- The lock.

bool BetSelector::getBetBtnStatus() {
    const bool canChange = ProbabilityCtrl::SharedProbaInfo()->getbetBtnStatus();
    // The first refused press uses up `m_bCanPlayTip`, so further presses do not start the tip
    // again while it is still playing.
    if (!canChange && std::exchange(m_bCanPlayTip, false)) {
        m_screen.playTimeline("tip");
        // A timer, because the line display stops the screen's actions, and a completion with them.
        m_screen.runLater(&BetSelector::setTipStatusCallBack, m_screen.timelineDuration("tip"));
    }
    return canChange;
}

void BetSelector::setBetBtnStatus(bool canChange) {
    constexpr float kUncoverSeconds = 0.2f;
    constexpr float kCoverSeconds = 0.3f;
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    // While free spins are left, a call to lock turns into one to unlock.
    canChange |= gameState().freeSpin.isInFreeSpin && lineLogic().getFreeSpinCount() > 0;
    // Without a change the cover is left alone; otherwise repeated calls would start its fade over
    // again.
    if (canChange == outcome.getbetBtnStatus()) {
        return;
    }
    outcome.setbetBtnStatus(canChange);
    engine::Node* cover = m_screen.nodes().m_spriteBetBg;
    // A fade still running the other way would work against the new one.
    cover->stopAllActions();
    cover->setVisible(true);
    cover->run(canChange ? act::fadeOut(kUncoverSeconds) : act::fadeIn(kCoverSeconds));
}

// ---- The top bet.

void BetSelector::rememberTopBet() {
    m_lMaxBetValue = topBet();
}

void BetSelector::addNewMaxBetTip() {
    constexpr int kTipTag = 10015;
    constexpr int kTipZOrder = 100;
    if (betsInGems() || topBet() <= m_lMaxBetValue) {
        return;
    }
    // Remembered before the tip is built, so one rise is announced once: from 1,000 to 2,000
    // brings a tip, and the next call with 2,000 returns above.
    rememberTopBet();
    rootLayer().removeChildByTag(kTipTag);
    const engine::Node* button = m_screen.nodes().m_menuBet->item(BarButton::MaxBet);
    if (engine::Node* tip = button ? engine::loadLayout("Orchard_NewMaxBetTip") : nullptr) {
        // At the button's own scale: a narrow window draws the bar smaller.
        const auto widthOfAPoint = [](const engine::Node& node) {
            // The width of one local point in the world is the node's scale with all its parents'
            // counted in. A button at 0.6 under a root at 0.8 gives the tip 0.75.
            return node.toWorld({1, 0}).x - node.toWorld({0, 0}).x;
        };
        tip->setScale(widthOfAPoint(*button) / widthOfAPoint(rootLayer()));
        tip->setPosition(rootLayer().toLocal(button->worldPosition()));
        rootLayer().addChild(tip, kTipZOrder, kTipTag);
    }
}

// ---- The average.

void BetSelector::foldIntoAverage(std::int64_t totalBet) {
    std::int64_t& average = m_lLastXxSpinAverageBets;
    int& spins = m_iSpinTimes4AverageBets;
    // Up to the window this is a true mean: 1,000 and then 2,000 give 1,500. The count stops at
    // 31, and from then on each bet weighs one thirtieth: an average of 1,000 and a bet of 4,000
    // give (29,000 + 4,000) / 30 = 1,100.
    if (spins > kAverageWindow) {
        average = (average * (kAverageWindow - 1) + totalBet) / kAverageWindow;
    } else {
        // A stored count below 0 is treated as 0, so the divisor is at least 1 and the first bet
        // becomes the whole average.
        spins = std::max(spins, 0) + 1;
        average = (average * (spins - 1) + totalBet) / spins;
        // True once, as the count goes from 30 to 31; later spins take the branch above and do not
        // save here.
        if (spins > kAverageWindow) {
            saveLastSpinAverageBets();
        }
    }
    publishAverage();
}

void BetSelector::publishAverage() const {
    gameState().quest.averageBet = m_lLastXxSpinAverageBets;
    gameState().quest.averageBetSpins = m_iSpinTimes4AverageBets;
}

void BetSelector::saveLastSpinAverageBets() const {
    // Average and count are saved together, because the count decides how heavily the next bet
    // weighs.
    settings().setInt64(kAverageBetKey, m_lLastXxSpinAverageBets);
    settings().setInt(kAverageBetSpinsKey, m_iSpinTimes4AverageBets);
    settings().flush();
}
