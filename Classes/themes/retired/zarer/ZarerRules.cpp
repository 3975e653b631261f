#include "themes/retired/zarer/ZarerRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <numeric>

using namespace rulekit;

namespace {

/// Each face three times, so that each comes one time in six.
constexpr std::array kDiceTable{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
constexpr std::size_t kWildReelScatters = 4;

} // namespace

// ---- While the outcome is drawn.

void ZarerRules::drawn(Spin& spin) {
    m_bonusPos = kNoCell;
    m_dice = {};
    // A wild reel belongs to the spin that drew it: the next one starts without.
    m_wildReel = -1;
    m_wildReelFlag = false;
    m_wildPos = kNoCell;
    if (spin.mode.inFreeSpins) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
        initOnlyWildPos(spin);
    }
    m_haveBonus = false;
    if (const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS}); !bonuses.empty()) {
        m_haveBonus = true;
        // The first in reel order: `holding` walks the grid reel by reel, rows from the bottom.
        m_bonusPos = bonuses.front();
        for (int& die : m_dice) {
            die = rollDie(spin);
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

int ZarerRules::rollDie(Spin& spin) const {
    return kDiceTable.at(static_cast<std::size_t>(Draw::below(spin.random, std::ssize(kDiceTable))));
}

void ZarerRules::initOnlyWildPos(Spin& spin) {
    m_wildReelFlag = false;
    m_wildPos = kNoCell;
    if (spin.grid.holding({SYMBOL_SCATTER}).size() >= kWildReelScatters ||
        Draw::weightedAfterFirst(spin.random, spin.level.vecFsBonusProb) == 0) {
        return;
    }
    const int reel = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro);
    // A weight row longer than the window names no reel of it.
    if (reel < 0 || reel >= spin.grid.reels()) {
        return;
    }
    m_wildReelFlag = true;
    m_wildReel = reel;
    for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
        const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
        if (type == SYMBOL_SCATTER || type == SYMBOL_BONUS) {
            changeSymbolPos(spin, reel, type);
            spin.grid.put(cell, static_cast<TAG_SYMBOL_TYPE>(Draw::below(spin.random, SYMBOL_SCATTER)));
        }
    }
    m_wildPos = {.x = Draw::below(spin.random, spin.grid.rowsOn(reel)), .y = reel};
    spin.grid.put(m_wildPos, SYMBOL_WILD);
}

void ZarerRules::changeSymbolPos(Spin& spin, int reel, TAG_SYMBOL_TYPE type) {
    std::vector<int> reels = reelsWithout(spin.grid, {SYMBOL_WILD, SYMBOL_BONUS, SYMBOL_SCATTER});
    std::erase(reels, reel);
    if (reels.empty()) {
        return;
    }
    const int row = Draw::below(spin.random, spin.grid.rows());
    const int to = Draw::pick(spin.random, reels);
    spin.grid.put({.x = std::min(row, spin.grid.rowsOn(to) - 1), .y = to}, type);
}

// ---- When the reels have stopped.

void ZarerRules::present() {
    m_diceStore = m_dice;
    m_bonusPosStore = m_bonusPos;
}

void ZarerRules::stopped(Spin& spin) {
    present();
    const int sum = std::accumulate(m_dice.begin(), m_dice.end(), 0);
    m_diceWin = sum > 1 ? sum * spin.bet.total : 0;
    if (m_wildReel != -1) {
        fillReel(spin.grid, m_wildReel, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    if (m_haveBonus) {
        spin.effects.add(kDice);
    }
    if (m_wildReelFlag && spin.mode.isFree()) {
        spin.effects.add(kWildReel);
    }
}
