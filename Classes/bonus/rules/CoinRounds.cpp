/*
 * Draws coins and tallies them; the draws are static and touch no round, so only find and count
 * move one on.
 */
#include "bonus/rules/CoinRounds.h"

#include "util/Draw.h"

int CoinLevelRound::drawLevel() {
    return Draw::between(1, kLevels);
}

int CoinLevelRound::find(int level) {
    m_currentLevel = level;
    // With three slots a level, the second find of level 4 gives 3 * 3 + 1 = 10.
    return kFindsToWin * (level - 1) + m_finds[level - 1]++;
}

TurnCoinRound::Kind TurnCoinRound::drawKind() {
    return Draw::chance(1, 2) ? Kind::Gold : Kind::Stone;
}

TurnCoinRound::Turn TurnCoinRound::count(Kind kind) {
    m_coinTotal += kind == Kind::Gold ? kGoldValue : kStoneValue;
    const Kind before = std::exchange(m_lastKind, kind);
    if (++m_turnedCount == kCoins) {
        return Turn::LastCoin;
    }
    return kind == Kind::Stone && before == Kind::Stone ? Turn::TwoStones : Turn::GoOn;
}
