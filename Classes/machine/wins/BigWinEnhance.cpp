#include "machine/wins/BigWinEnhance.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/BonusRoulette.h"
#include "rewards/Privileges.h"
#include "rewards/RewardMessages.h"
#include "state/RewardMarks.h"
#include "tournaments/TournamentManager.h"

#include <algorithm>

using namespace machine;

namespace {

constexpr int kCollectTag = 1;
constexpr int kNoPendingResult = -1;

void credit(std::int64_t coins) {
    gameState().addTotalCoinNum(coins);
    gameState().saveTotalCoinNumToXml();
}

} // namespace

BigWinEnhance* BigWinEnhance::create(engine::Node* returnTo, NODE_ROULETTE_TYPE kind, std::int64_t amount) {
    auto* popup = engine::loadLayoutAs<BigWinEnhance>("enhance_layer", "Orchard_Enhance");
    if (popup) {
        popup->m_mainLayer = returnTo;
        popup->m_enhanceType = kind;
        popup->m_rewardCoin = popup->m_totalCoin = amount;
        popup->setCionStr(amount);
        if (engine::Node* box = popup->shareBox()) {
            box->setVisible(kind == NODE_ROULETTE_TYPE::BigWin);
        }
        if (wearsMachineLook(kind)) {
            dressInMachineLook(popup->m_face, kPopupFace);
            dressInMachineLook(popup->m_amountRim, kWheelAmountRim);
        }
    }
    return popup;
}

BigWinEnhance* BigWinEnhance::open(engine::Node* parent, engine::Node* returnTo, NODE_ROULETTE_TYPE kind,
                                   std::int64_t amount) {
    BigWinEnhance* popup = parent ? create(returnTo, kind, amount) : nullptr;
    if (popup) {
        parent->addChild(popup);
    }
    return popup;
}

void BigWinEnhance::bind(engine::LayoutBinder& layout) {
    WinPopup::bind(layout);
    layout.member("bonus_rotary", m_wheelHolder);
    layout.optionalMember("machine_face", m_face);
    layout.optionalMember("machine_amount", m_amountRim);
    layout.callback("btn_close", this, &BigWinEnhance::closeLayerAnima);
}

void BigWinEnhance::onEnter() {
    WinPopup::onEnter();
    if (m_wheelHolder->childCount() == 0) {
        addWheel();
        playTimeline("Default Timeline");
    }
    giveNextPriority(m_menu);
    observe(RewardMessage::kWheelStarted, &BigWinEnhance::updateMultipWheelNum);
    observe(RewardMessage::kWheelStopped, &BigWinEnhance::updataCiomNum);
    observe(purchaseNotification(BuyKind::Enhance), &BigWinEnhance::buyBigWinMulti);
}

void BigWinEnhance::onExit() {
    unobserveAll();
}

void BigWinEnhance::addWheel() {
    gameState().wheels.enhanceRouletteType = m_enhanceType;
    m_wheel = BonusRoulette::createBonusRoulette(this, m_rewardCoin);
    if (m_wheel && wearsMachineLook(m_enhanceType)) {
        dressInMachineLook(m_wheel->facePlace(), kWheelFace);
        dressInMachineLook(m_wheel->rimPlace(), kWheelRim);
    }
    m_wheelHolder->addChild(m_wheel.get());
}

void BigWinEnhance::setCionStr(std::int64_t coins) {
    showAmount(coins);
    m_numLabel->setScale(coins > 99'999'999'999 ? 0.8f : coins > 9'999'999'999 ? 0.9f : 1);
}

void BigWinEnhance::setBtnCollectEnable(bool enabled) {
    if (auto* collect = m_menu->child<engine::MenuItem>(kCollectTag)) {
        collect->setEnabled(enabled);
    }
}

// ---- The wheel.

bool BigWinEnhance::isOwnWheel(const engine::Payload& wheel) const {
    return m_wheel && wheel.as<BonusRoulette>() == m_wheel.get();
}

bool BigWinEnhance::isPaidHere() const {
    return m_enhanceType == NODE_ROULETTE_TYPE::RewardRecord ||
           m_enhanceType == NODE_ROULETTE_TYPE::Tournament;
}

void BigWinEnhance::updateMultipWheelNum(const engine::Payload& wheel) {
    if (isOwnWheel(wheel)) {
        // The wheel takes its spin off only when it stops.
        showWheelSpins(std::max(0, Privileges::multiplierWheels() - 1));
        setBtnCollectEnable(false);
    }
}

void BigWinEnhance::updataCiomNum(const engine::Payload& wheel) {
    if (!isOwnWheel(wheel) || std::exchange(m_hasSpun, true)) {
        return;
    }
    setBtnCollectEnable(true);
    const double factor =
        std::max(1.0, std::strtod(gameState().wheels.rouletteResult.value.c_str(), nullptr));
    m_totalCoin = static_cast<std::int64_t>(factor * static_cast<double>(m_rewardCoin));
    creditWheelResult();

    m_countUp.start({.from = m_rewardCoin,
                     .to = m_totalCoin,
                     .step = (m_totalCoin - m_rewardCoin) / kCountSteps,
                     .interval = kCountInterval,
                     .show = [this](std::int64_t coins) { setCionStr(coins); }});
    playTimeline("Untitled Timeline");
}

void BigWinEnhance::creditWheelResult() {
    if (isPaidHere()) {
        payHere(m_totalCoin);
        return;
    }
    const std::int64_t extra = m_totalCoin - m_rewardCoin;
    // What the wheel adds is paid as the win that it multiplies was. A pot or a rotary win was paid as it was
    // won, and kept out of a free-spin round's win, which the round's end pays.
    if (!m_winPaidAhead || !isFreeSpinning()) {
        gameState().addLastWin(extra);
    }
    auto* screen = dynamic_cast<GameMainLayer*>(m_mainLayer.get());
    if (screen && m_enhanceType == NODE_ROULETTE_TYPE::BigWin) {
        // The spin's win was booked when it was priced; what the wheel adds is won here.
        screen->addWinToServerStatistics(extra);
    }
    if (GameMainLayer* const machine = GameMainLayer::Instance();
        m_enhanceType == NODE_ROULETTE_TYPE::BonusGame && machine && machine->isRunning()) {
        // So is a bonus win that the machine paid itself, as its pot. A bonus game's scene covers the
        // machine, which books the whole result, the wheel's part too, when it comes back.
        machine->addWinToServerStatistics(extra);
    }
    if (m_winPaidAhead) {
        credit(extra);
        if (screen) {
            screen->freeSpins().notePaidBeforeFirstSpin(extra);
        }
    } else {
        // A big win and a bonus game's win have joined the last win, which in a free-spin round is the
        // round's; paid before the round's first spin, the round is told of it.
        ResultSteps::payJoinedWin(extra);
    }
}

void BigWinEnhance::payHere(std::int64_t coins) {
    // A tournament's stored result goes in one step with its prize: a kill between would leave it to collect
    // again.
    const RewardMarks::Paying paying({});
    credit(coins);
    if (m_tournamentResult != kNoPendingResult) {
        TournamentManager::instance()->deleteTourCalculate(
            std::exchange(m_tournamentResult, kNoPendingResult));
    }
}

/// The purchase road has granted the package and its wheel spin. The figure and badge keep what they showed:
/// the bought spin is there for the wheel's button, which takes it as the wheel starts.
void BigWinEnhance::buyBigWinMulti(const engine::Payload& result) {
    const bool paid = !result.isEmpty();
    const DataCenter& state = gameState();
    if (paid && state.wheels.enhanceBuyType != m_enhanceType) {
        return;
    }
    UserBehaviorAnalyze::Pairs report{{"result", paid ? "success" : "fail"},
                                      {"price", std::to_string(state.purchase.buyPriceCents)},
                                      {"product", state.purchase.buyProductId}};
    if (!paid) {
        report["resion"] = std::to_string(state.purchase.buyFailReason);
    }
    state.getUserBehaviorAnalyze()->sendRespinBigWinInfo(report, "BigWin");
}

// ---- Closing.

void BigWinEnhance::closeLayerAnima() {
    playClickSound();
    if (m_enhanceType == NODE_ROULETTE_TYPE::BigWin) {
        shareIfTicked(m_totalCoin);
    }
    m_countUp.stop();
    setCionStr(m_totalCoin);
    // Ahead of the wheel again, so that no spin starts on the way out.
    m_menu->setEnabled(false);
    giveNextPriority(this);
    if (auto* listener = dynamic_cast<WinWheelListener*>(m_mainLayer.get())) {
        listener->onWinWheelClosing();
    }
    if (playTimeline("disappear")) {
        onTimelineEnd([this] { closeLayer(); });
    } else {
        closeLayer();
    }
}

void BigWinEnhance::closeLayer() {
    sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    removeFromParent();
    if (isPaidHere() && !m_hasSpun) {
        payHere(m_rewardCoin);
    }

    if (m_enhanceType == NODE_ROULETTE_TYPE::BonusGame) {
        gameState().bonus.bonusGameWin = m_totalCoin;
        engine::post("bonusover");
        return;
    }
    if (m_enhanceType == NODE_ROULETTE_TYPE::Tournament &&
        std::exchange(gameState().tournament.collectingFromList, false)) {
        engine::post("tournament_update_result_num");
        engine::post("tournamnet_delay_delete_result");
        return;
    }
    // A prize paid here is no effect of the queue, and comes when it will. Going on with the queue while it
    // plays an effect, whose popup is still open, would skip what that popup waits for; while the reels turn,
    // it would end the spin's effects before they have begun, and hand the machine back under them, as the
    // free spins' result. It goes on only with a spin that is over.
    if (auto* screen = dynamic_cast<GameMainLayer*>(m_mainLayer.get());
        screen && (!isPaidHere() || (!screen->isPlayingEffect() && screen->spinState().areGatesOpen()))) {
        screen->showNewAllEffect();
    }
    if (m_enhanceType == NODE_ROULETTE_TYPE::Tournament) {
        closeTournamentPrize();
    }
    if (isPaidHere()) {
        engine::post(ScreenMessage::kBalanceGained);
    }
}

void BigWinEnhance::closeTournamentPrize() {
    const int result = std::exchange(gameState().tournament.pendingResultId, kNoPendingResult);
    if (result != kNoPendingResult) {
        TournamentManager::instance()->deleteTourCalculate(result);
    }
}
