/*
 * Keeps a shown balance that trails the true one and closes the gap in steps. A gain comes in
 * through `updateCoin` or `updateShowLastWinCoin`; `addCoin` then fixes one step for coins and one
 * for gems, and `addCoinAnima` repeats until both shown figures equal the state's. `takeSnapshot`
 * sets where the next count begins, so it has to run before the balance grows, or there is no gap
 * left to count. The last win is written at once and swells instead of counting.
 */
#include "machine/screen/BalanceDisplay.h"

#include "engine/actions/Actions.h"
#include "engine/scene/BitmapLabel.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/StoreOffers.h"
#include "machine/screen/events/TournamentPanel.h"
#include "tournaments/RemindBoxNode.h"
#include "util/NumAddAndSub.h"
#include "util/StringUtil.h"

using namespace machine;

namespace {

constexpr int kCoinFrames = 50;
constexpr int kGemFrames = 4;
constexpr int kBurstTag = 555;
constexpr int kGainTipTag = 500;
constexpr int kSwellTag = 556;

/// How far the balance is above `shown`; 0 when it is not.
std::int64_t coinsAbove(const std::string& shown) {
    // The total is held as text, so the subtraction is done on text and only the difference has to
    // fit 64 bits.
    return StringUtil::toInt64(
        NumAddAndSub::SharedNumAddAndSub()->subNumber(gameState().getTotalCoinNum(), shown));
}

void burstBeside(engine::Node& label, float distance) {
    // The earlier burst goes first, so gains in quick succession do not pile up sparks.
    label.parent()->removeChildByTag(kBurstTag);
    if (engine::Node* burst = engine::loadLayout("Orchard_AddCoinParticle")) {
        burst->setPosition(label.x() - distance, label.y());
        label.parent()->addChild(burst, label.zOrder(), kBurstTag);
        // The figure comes back over the sparks, which hid its first digits while it counted up.
        label.setZOrder(label.zOrder());
    }
}

void shrinkToWidth(engine::Node& label, float width) {
    // A label 500 wide gets a scale of 0.8 in a width of 400. One that fits is set to 1, which
    // undoes the shrinking left by a longer figure.
    label.setScale(label.width() > width ? width / label.width() : 1);
}

} // namespace

void BalanceDisplay::takeSnapshot() {
    m_shownCoins = gameState().totalCoins();
    m_lTotalDiamond = gameState().getTotalDiamondNum();
}

void BalanceDisplay::initLabels() {
    constexpr engine::Color kGemColor{255, 232, 176};
    // Taken before the labels are written, so a screen that has just loaded shows its balances
    // without counting up to them.
    takeSnapshot();
    if (auto* gems = dynamic_cast<engine::BitmapLabel*>(m_screen.nodes().m_labelTotalGem.get())) {
        gems->setFont("font_arialblack.fnt");
        gems->setColor(kGemColor);
    }
    updataShowCoin();
}

// ---- The count-up.

void BalanceDisplay::updateCoin(const engine::Payload& gain) {
    const ScreenNodes& nodes = m_screen.nodes();
    rootLayer().removeChildByTag(kGainTipTag);
    // An empty payload brings sparks at the coins, a gem gain brings them at the gems where bets
    // are in gems, and anything else counts up without sparks.
    if (gain.isEmpty()) {
        burstBeside(*nodes.m_labelTotalCoin, nodes.m_spriteCoinBg->width() / 3);
    } else if (gain.asInt() == ScreenMessage::kGemGain && betsInGems()) {
        burstBeside(*nodes.m_labelTotalGem, nodes.m_labelTotalGem->width() / 2);
    }
    addCoin();
    m_screen.part<StoreOffers>().isPiggyFull();
}

void BalanceDisplay::addCoin() {
    // The division rounds down: a gain of 1,230 coins gives a step of 24, and one of 49 gives 0,
    // which `addCoinAnima` takes as a jump to the total.
    m_lAddCoinStep = coinsAbove(m_shownCoins.text()) / kCoinFrames;
    // Spent gems would make this negative; held at 0, they give no step, and the label goes
    // straight to the lower total.
    const std::int64_t gems = std::max<std::int64_t>(gameState().getTotalDiamondNum() - m_lTotalDiamond, 0);
    m_lAddDiamondStep = gems / kGemFrames;
    // The remainder is added up front so that four equal steps end exactly on the total: from 100
    // to 110 the figure starts at 102 and rises by 2.
    m_lTotalDiamond += gems % kGemFrames;
    m_screen.runEvery(&BalanceDisplay::addCoinAnima);
}

void BalanceDisplay::addCoinAnima() {
    // Coins move by steps while more than one step is left; the last frame copies the true total,
    // which makes up the remainder. A gain of 1,000 takes 49 steps of 20 and lands on the fiftieth
    // frame; 1,230 takes 51 steps of 24 and lands with the last 6.
    const DataCenter& state = gameState();
    // A gain too small to have a step arrives at once.
    if (coinsAbove(m_shownCoins.text()) > m_lAddCoinStep && m_lAddCoinStep > 0) {
        m_shownCoins.assign(NumAddAndSub::SharedNumAddAndSub()->addNumber(m_shownCoins.text(),
                                                                          std::to_string(m_lAddCoinStep)));
    } else {
        m_shownCoins = state.totalCoins();
    }
    // The smaller of the two is taken so that the figure cannot pass the total if gems are spent
    // during the count.
    m_lTotalDiamond = m_lAddDiamondStep > 0
                          ? std::min(m_lTotalDiamond + m_lAddDiamondStep, state.getTotalDiamondNum())
                          : state.getTotalDiamondNum();
    writeCoins(m_shownCoins.text());
    writeGems(m_lTotalDiamond);

    // One timer serves both figures, so it stops only when both have arrived.
    if (m_shownCoins.text() == state.getTotalCoinNum() && m_lTotalDiamond == state.getTotalDiamondNum()) {
        m_screen.cancel(&BalanceDisplay::addCoinAnima);
        if (state.purchase.lastBuyOk) {
            engine::post("coin_store_send_notifi");
        }
    }
}

void BalanceDisplay::showAddCoinTip() {
    constexpr int kBubbleZOrder = 20;
    constexpr float kBubbleSeconds = 5;
    // Taken and zeroed in one go, so a later call does not show the same reward again.
    const std::int64_t reward = std::exchange(m_lAddCoinTipNum, 0);
    if (RemindBoxNode* bubble = RemindBoxNode::create()) {
        const engine::Rect label = m_screen.nodes().m_labelTotalCoin->worldBounds();
        bubble->setPosition(label.center().x, label.minY());
        rootLayer().addChild(bubble, kBubbleZOrder);
        bubble->playAnimation("add_coin", kBubbleSeconds);
        bubble->initCoinNum(reward);
    }
    updateCoin();
}

// ---- The last win.

void BalanceDisplay::updateShowLastWinCoin() {
    SpinWin& spin = m_screen.spinWin();
    // Read before the label is rewritten, because the swell is meant for a figure that changes:
    // writing the same win twice leaves the label still.
    const std::string shown = m_screen.nodes().m_labelLastWin->text();
    updateFSOverAddCoin();
    if (gameState().getLastWin() != "0" && m_screen.nodes().m_labelLastWin->text() != shown) {
        swellLastWin();
    }
    if (spin.m_lShowLastWin > 0) {
        m_screen.part<TournamentPanel>().delayUpdateGlobalSchedule();
    }
    addLastWinDashboardEffect();
    spin.m_lWinCoin = 0;
    spin.m_lShowLastWin = 0;
}

void BalanceDisplay::addLastWinDashboardEffect() {
    if (coinsAbove(m_shownCoins.text()) > 0) {
        engine::Node& label = *m_screen.nodes().m_labelTotalCoin;
        burstBeside(label, label.width() / 2);
        addCoin();
    } else {
        writeCoins(gameState().getTotalCoinNum());
    }
    gameState().bonus.bonusGameWin = 0;
}

void BalanceDisplay::cleanLastWinInfo() {
    gameState().cleanLastWin();
    updateFSOverAddCoin();
}

// ---- The labels.

void BalanceDisplay::updataShowCoin() {
    // Cancelled first, or the next tick would write a half-counted figure over the true one.
    m_screen.cancel(&BalanceDisplay::addCoinAnima);
    updateFSOverAddCoin();
    writeCoins(gameState().getTotalCoinNum());
    writeGems(gameState().getTotalDiamondNum());
}

void BalanceDisplay::updateFSOverAddCoin() {
    // A swell still running would go on scaling towards the size of the former figure, so it ends
    // before the new one is fitted.
    m_screen.nodes().m_labelLastWin->stopAction(kSwellTag);
    m_screen.nodes().m_labelLastWin->setText(DataCenter::changeNumToString(gameState().getLastWin()));
    autoAdaptationLastwinSize();
}

void BalanceDisplay::swellLastWin() {
    // From the size that fits the figure in the bar, and back to it.
    constexpr float kSwell = 1.3f;
    constexpr float kRiseSeconds = 0.15f;
    constexpr float kSettleSeconds = 0.35f;
    engine::Node& label = *m_screen.nodes().m_labelLastWin;
    // This must be the fitted size, which `updateFSOverAddCoin` has just restored; a size caught
    // in mid-swell would become the new rest. A label at 0.8 rises to 1.04 and settles at 0.8
    // again.
    const float rest = label.scaleX();
    label.run(act::sequence(act::eased(Ease::Out, act::scaleTo(kRiseSeconds, rest * kSwell)),
                            act::eased(Ease::BackOut, act::scaleTo(kSettleSeconds, rest))),
              kSwellTag);
}

void BalanceDisplay::writeCoins(const std::string& coins) {
    m_screen.nodes().m_labelTotalCoin->setText(DataCenter::changeNumToString(coins));
    autoAdaptationSize();
}

void BalanceDisplay::writeGems(std::int64_t gems) {
    if (engine::Label* label = m_screen.nodes().m_labelTotalGem) {
        label->setText(DataCenter::changeNumToString(gems));
    }
}

void BalanceDisplay::autoAdaptationSize() {
    constexpr float kIconsWidth = 110;
    shrinkToWidth(*m_screen.nodes().m_labelTotalCoin, m_screen.nodes().m_spriteCoinBg->width() - kIconsWidth);
}

void BalanceDisplay::autoAdaptationLastwinSize() {
    constexpr float kWidest = 400;
    shrinkToWidth(*m_screen.nodes().m_labelLastWin, kWidest);
}
