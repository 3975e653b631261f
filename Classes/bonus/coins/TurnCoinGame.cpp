/*
 * Runs a game of coin tosses whose result TurnCoinRound counts. A touch records the coin's index
 * through onPicked, and the landed coin's message brings getCoinType to update the prize. That
 * method then allows another toss, or books the win and leads to delayTimeFunctio, directly after
 * a pause or by way of breakLastTwo.
 */
#include "bonus/coins/TurnCoinGame.h"

#include "bonus/BonusEffects.h"

namespace {

constexpr float kLastCoinDelay = 1;
constexpr float kBreakSoundDelay = 0.5f;

} // namespace

void TurnCoinGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("coin_parent", m_coinLayer);
    m_panel.bind(layout);
}

bool TurnCoinGame::setUp() {
    m_panel.showPrize(0, stake().betPerLine);
    m_panel.showBet(stake().betPerLine);
    if (m_row.shrinksPrizeWithBet) {
        bonus::AmountScales{}.apply(m_panel.winNum, stake().betPerLine);
    }
    const std::vector<engine::Vec2> positions = markersOf(m_coinLayer, TurnCoinRound::kCoins);
    for (int index = 0; index < TurnCoinRound::kCoins; ++index) {
        // Empty positions are caught before they are indexed; the order of the two tests matters.
        if (positions.empty() || !place(m_row.coin.layout.load<TurnCoinNode>(&m_row.coin), *m_coinLayer,
                                        positions[index], kZItem)) {
            return false;
        }
    }
    return true;
}

void TurnCoinGame::observeItems() {
    observe(TurnCoinNode::kTurned, &TurnCoinGame::getCoinType);
}

void TurnCoinGame::onPicked(int index) {
    m_turnedCoins.push_back(index);
}

void TurnCoinGame::getCoinType(const engine::Payload& payload) {
    const TurnCoinRound::Turn turn = m_round.count(static_cast<TurnCoinRound::Kind>(payload.asInt()));
    m_panel.showPrize(m_round.coinTotal(), stake().betPerLine);
    // Kept after each coin, whereas addWin below runs only once the round has ended.
    keepWinSoFar(win());
    if (turn == TurnCoinRound::Turn::GoOn) {
        // Touch is given back only while the round goes on, so no coin can be tossed during the
        // ending.
        setCanTouch(true);
        return;
    }
    addWin(win());
    if (turn == TurnCoinRound::Turn::LastCoin) {
        scheduleOnce(&TurnCoinGame::delayTimeFunctio, kLastCoinDelay);
    } else {
        breakLastTwo();
    }
}

void TurnCoinGame::breakLastTwo() {
    // With five coins turned this takes turns 3 and 4, which play "break1" and "break0". It needs
    // at least two turned coins, as the unsigned subtraction would wrap below that.
    for (std::size_t turn = m_turnedCoins.size() - 2; turn < m_turnedCoins.size(); ++turn) {
        bonus::playThen(itemAt(m_turnedCoins[turn]), fmt::format("break{}", turn % 2),
                        [this] { delayTimeFunctio(); });
    }
    after(kBreakSoundDelay, [] { bonus::playSound(bonus::kBombSound); });
}

void TurnCoinGame::delayTimeFunctio() {
    if (m_row.showsCoinsWon) {
        bonus::showGrouped(m_panel.getCoin, win());
    }
    showGameOverEffect();
}
