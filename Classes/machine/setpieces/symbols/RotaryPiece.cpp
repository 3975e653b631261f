#include "machine/setpieces/symbols/RotaryPiece.h"

#include "machine/freespins/BonusHandOff.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/setpieces/layers/RotaryWheels.h"
#include "outcome/OddsManager.h"

using namespace machine;

namespace {

constexpr int kWheels = 3;
constexpr int kFirstWheelTag = 127;

std::array<engine::Node*, kWheels> makeWheels(StcRotaryInfo::Kind kind) {
    if (kind == StcRotaryInfo::CoinBonus) {
        return {VavevoFirstRotary::create(), VavevoRotaryBonusOneAnima::create(),
                VavevoRotaryBonusTwoAnima::create()};
    }
    return {VavevoFirstRotary::create(), VavevoRotaryFreeOneAnima::create(),
            VavevoRotaryFreeTwoAnima::create()};
}

} // namespace

void RotaryPiece::playScatterChangeAnima() {
    payCoinBonus();
    m_screen.runLater(&RotaryPiece::showScatterChangeAnima);
}

std::int64_t RotaryPiece::payCoinBonus() {
    m_result = outcome().getStcRotaryInfo();
    if (m_result.kind != StcRotaryInfo::CoinBonus) {
        return 0;
    }
    const std::int64_t win = m_result.totalWin * gameState().getLineBetNum();
    pay(win);
    return win;
}

/// The result popup sees `rotaryWinShown`, and only shows the win.
void RotaryPiece::pay(std::int64_t win) {
    DataCenter& state = gameState();
    state.bonus.rotaryWinShown = true;
    state.bonus.bonusGameWin = win;
    if (!isFreeSpinning()) { // There the last win is the round's, which is paid when the round ends.
        state.addLastWin(win);
    }
    state.addTotalCoinNum(win);
    OddsManager::getInstance()->updateAfterSpin(state.getTotalBetNum() + win, false);
    state.saveTotalCoinNumToXml();
    m_screen.visitStats().m_lServerWinTotalA += win;
    if (EventHooks::isQuestLevel()) {
        state.quest.questWinTotal += win;
    }
}

void RotaryPiece::showScatterChangeAnima() {
    onRows(lineLogic().getVecCurrScatterPos(), &SlotReelLayer::playBonusAnima);
    m_screen.runLater(&RotaryPiece::apearThreeRotaryAnima, 1);
}

void RotaryPiece::apearThreeRotaryAnima() {
    removeAllRotary();
    const Cells scatters = lineLogic().getVecCurrScatterPos();
    const auto wheels = makeWheels(m_result.kind);
    // Each wheel stands on the centre of its scatter's cell, wherever the reels stand on the screen: a place
    // reckoned from the screen's foot by rows (a row and a half up from row 0, and 30 points more on four
    // rows) fits only reels that begin at the foot, and ours stand over the bottom bar.
    for (std::size_t index = 0; index < std::min(scatters.size(), wheels.size()); ++index) {
        addOverScreen(wheels[index], cellCenter(scatters[index]), kFixedZOrder,
                      kFirstWheelTag + static_cast<int>(index));
    }
    playSound("vavevo_up_table.mp3");
    m_screen.after(0.5f, [this] { turnWheel(0); });
}

void RotaryPiece::turnWheel(int index) {
    if (index == kWheels) {
        diapearThreeRotaryAnima();
        return;
    }
    const int sectors[kWheels] = {m_result.firstIndex, m_result.secondIndex, m_result.thirdIndex};
    engine::Node* wheel = rootLayer().child(kFirstWheelTag + index);
    if (wheel) {
        wheel->setZOrder(kFixedZOrder); // In front of its neighbours.
        playSound("vavevo_turn.mp3");
    }
    playThen(wheel, fmt::format("firstroulette_{}", sectors[index]), [this, index] { turnWheel(index + 1); });
}

void RotaryPiece::diapearThreeRotaryAnima() {
    constexpr float kPause = 1.5f;
    if (m_result.kind == StcRotaryInfo::CoinBonus) {
        m_screen.runLater(&BonusHandOff::displayBonusWinAnima, kPause);
    } else {
        continueWithLines(kPause);
    }
}

void RotaryPiece::removeAllRotary() {
    for (int index = 0; index < kWheels; ++index) {
        rootLayer().removeChildByTag(kFirstWheelTag + index);
    }
}
