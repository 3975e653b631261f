/*
 * Carries wilds across free spins and handles what bonus symbols pay or spread. Before the result
 * is judged, the carried wilds are laid on the grid, or a new set is pushed in when there are
 * none. Once the lines are known, the wilds are sorted into those that won, which stay, and the
 * rest, which move one reel left on the next spin. The stop then publishes these lists and queues
 * their effects, and remembers whether scatters triggered for the next spin's decision.
 */
#include "outcome/features/BonusCollect.h"

#include "outcome/Placement.h"
#include "outcome/StopRewrite.h"
#include "outcome/SymbolDraw.h"
#include "outcome/WinPatterns.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"

namespace {

constexpr int kTriggerCount = 3;
constexpr int kBigWinStages = 5;
constexpr int kMostNeighbours = 2;

bool showsTrigger() {
    return lists::count(grid::holding(grid::byRow(), {SYMBOL_SCATTER})) >= kTriggerCount;
}

} // namespace

void BonusCollect::changeNotLineWildPos() {
    m_ctrl.setIsLevelBigWinCtrl(false);
    if (!(spin::isFreeSpin() || lines().getFreeSpinBeginFlag()) || !freeSpinsAhead()) {
        return;
    }
    // The staged grid overwrites every cell it covers, so it has to come before the carried wilds.
    // The redraw comes last and spares only wilds in the carried list, whose positions are up to
    // date by then.
    stageBigWin();
    moveCarriedWilds();
    grid::redraw(grid::except(grid::holding(grid::byReel(), {SYMBOL_WILD}), m_vecMatrixWildPos),
                 bonusesSpread() ? symbolDraw::payBelowTop : symbolDraw::anyPay);
    if (m_vecMatrixWildPos.empty()) {
        pushWildsIn();
    } else {
        m_vecPushSpaceWild.clear();
    }
}

void BonusCollect::stageBigWin() {
    if (m_shared.takeBigWin()) {
        m_bigWinStage = kBigWinStages;
    }
    if (m_bigWinStage == 0) {
        return;
    }
    // The stage is passed before it is lowered, so one big win lasts five spins, with stages 5, 4,
    // 3, 2 and 1.
    winPatterns::ctrlBigMegaWinForPanning(m_bigWinStage--);
    m_ctrl.setIsLevelBigWinCtrl(true);
    m_shared.changedSymbol = true;
}

void BonusCollect::moveCarriedWilds() {
    // The move and stay lists can outlive the carried list when that is dropped at the end of a
    // round, and must not be drawn then.
    if (m_vecMatrixWildPos.empty()) {
        return;
    }
    for (const MatrixPos& wild : std::exchange(m_vecMoveWildPos, {})) {
        // A wild at reel 3 goes to reel 2, and one at reel 0 stays there. Wilds enter one to a row
        // and keep their row, so two never meet.
        const MatrixPos moved{wild.x, std::max(wild.y - 1, 0)};
        grid::put(moved, SYMBOL_WILD);
        // The carried list has to follow the move, or the redraw afterwards would take the wild
        // off again.
        if (const auto entry = std::ranges::find(m_vecMatrixWildPos, wild);
            entry != m_vecMatrixWildPos.end()) {
            *entry = moved;
        }
    }
    grid::putAll(std::exchange(m_vecStayWildPos, {}), SYMBOL_WILD);
}

void BonusCollect::pushWildsIn() {
    for (int row = 0; row < grid::rows(); ++row) {
        // With five reels the wilds enter on reel 4; where bonuses spread, each row draws reel 3
        // or 4 for itself.
        m_vecMatrixWildPos.push_back({row, grid::reels() - 1 - (bonusesSpread() ? Draw::below(2) : 0)});
    }
    grid::putAll(m_vecMatrixWildPos, SYMBOL_WILD);
    m_vecPushSpaceWild = m_vecMatrixWildPos;
    m_bPushSpaceWildDone = true;
}

void BonusCollect::randomBonusCollect() {
    if (!spin::modeIn({MODE_BONUS_COLLECT, MODE_WILD_RANDOM_MOVE})) {
        return;
    }
    m_shared.bonusCells = grid::holding(grid::byRow(), {SYMBOL_BONUS});
    if (bonusesSpread()) {
        m_lastCarried.clear();
        // Free spins lose their bonuses here, and the emptied list leaves nothing to spread. The
        // lines are calculated again only if a cell changed, and before the wilds are sorted by
        // their wins.
        if (spin::inFreeSpins() &&
            grid::redraw(std::exchange(m_shared.bonusCells, {}), symbolDraw::payBelowTop)) {
            lines().repetCalcKeepingRoundEffects();
        }
        pickBonusNeighbours();
    }
    sortCarriedWilds();

    // At a count of 1 the carried wilds are dropped, unless three scatters show now or showed at
    // the last stop. The sorted lists are left as they are.
    if (lines().getFreeSpinCount() == 1 && !showsTrigger() && !m_lastStopTriggered) {
        if (bonusesSpread()) {
            m_lastCarried = m_vecMatrixWildPos;
        }
        m_vecMatrixWildPos.clear();
    }
}

void BonusCollect::sortCarriedWilds() {
    m_vecMoveWildPos.clear();
    m_vecStayWildPos.clear();
    if (!spin::inFreeSpins()) {
        return;
    }
    m_vecMoveWildPos = m_vecMatrixWildPos;
    for (const LineInfoTag& win : lines().getSpinValidLineInfo()) {
        for (const MatrixPos& wild : grid::holding(win.winCells, {SYMBOL_WILD})) {
            // A wild in several winning lines is found only the first time, so it enters the stay
            // list once.
            if (lists::removeFirst(m_vecMoveWildPos, wild)) {
                m_vecStayWildPos.push_back(wild);
            }
        }
    }
}

void BonusCollect::pickBonusNeighbours() {
    m_shared.bonusNeighbours.clear();
    const bool bigWin = m_shared.takeBigWin();
    if (!outcomeRow().bonusesSpreadWilds) {
        return;
    }
    for (const MatrixPos& bonus : m_shared.bonusCells) {
        // Drawn also when a big win takes the most.
        const int drawn = std::min(m_ctrl.getBonusRoundChangeWildNum(), kMostNeighbours);
        const int count = bigWin ? kMostNeighbours : drawn;
        // The bonus itself leads its neighbours in the list, so its own cell is rewritten at the
        // stop too.
        m_shared.bonusNeighbours.push_back(bonus);
        placement::addNeighbours(m_shared.bonusNeighbours, bonus, count, awardsFreeSpins());
    }
}

void BonusCollect::payBonuses() const {
    DataCenter& data = *DataCenter::SharedDataCenter();
    const int count = lists::count(m_shared.bonusCells);
    // A line bet of 10 on 25 lines with 2 bonuses adds 500 coins.
    data.addBonusCollectCoin(data.getLineBetNum() * CsvUtil::sharedCsvUtil()->getLineTotalNum() * count);
    data.addBonusCurNum(count);
    spin::publish(featureKey::kCollectBonus, m_shared.bonusCells);
    queue(EFFECT_BONUS_COLLECT);
    if (count >= kTriggerCount) {
        queue(EFFECT_ENOUGH_BONUS_COLLECT);
    }
}

void BonusCollect::changeBonusCollectData() {
    if (spin::isFreeSpin() && !m_vecMatrixWildPos.empty()) {
        spin::publish(featureKey::kMoveAndStayWild, m_vecMatrixWildPos);
        spin::publish(featureKey::kStayWild, m_vecStayWildPos);
        spin::publish(featureKey::kMoveWild, m_vecMoveWildPos);
        queue(EFFECT_FREESPIN_NOT_LINE_WILD_MOVE);
        queue(EFFECT_ROLL_BALL);
    }
    if (outcomeRow().collectsBonuses && !m_shared.bonusCells.empty()) {
        payBonuses();
    }

    const bool spreads = outcomeRow().bonusesSpreadWilds && !m_shared.bonusNeighbours.empty();
    StopRewrite{.due = spreads,
                .cells = m_shared.bonusNeighbours,
                .effect = EFFECT_BONUS_ROUND_CHANGE_WILD,
                .dropsBonusGame = true}
        .apply();
    if (spreads) {
        spin::publish(featureKey::kChangeBonus, m_shared.bonusCells);
        spin::publish(featureKey::kSpecialChangeWild, m_shared.bonusNeighbours);
    }
    // The flag is cleared as it is read, so one push is shown at one stop only.
    if (std::exchange(m_bPushSpaceWildDone, false)) {
        spin::publish(featureKey::kChangeSpaceWild, m_vecPushSpaceWild);
        queue(EFFECT_FREESPIN_END_LINE_CHANGE_WILD);
    }
    // Read by the next spin, where a trigger at this stop keeps the carried wilds from being
    // dropped.
    m_lastStopTriggered = showsTrigger();
}

void BonusCollect::reset() {
    for (Cells* cells :
         {&m_vecMatrixWildPos, &m_vecStayWildPos, &m_vecMoveWildPos, &m_vecPushSpaceWild, &m_lastCarried}) {
        cells->clear();
    }
    m_bigWinStage = 0;
}
