#include "outcome/features/ColumnWilds.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

Cells ColumnWilds::grownCells(int reel) const {
    const ColumnWildInfo& wild = m_arrColumnWildInfo[reel];
    // Only a shown wild of one or two cells grows; a full or a broken record is left alone.
    if (wild.iShowState != ColumnWildInfo::kShown || wild.iSize < 1 ||
        wild.iSize >= ColumnWildInfo::kFullSize || wild.iRow < 0) {
        return {};
    }
    Cells cells{{wild.iRow, reel}};
    if (wild.iRow >= ColumnWildInfo::kFullSize) {
        return cells;
    }
    if (wild.iSize == 1) {
        cells.push_back({wild.iRow == 1 ? 0 : 1, reel});
    }
    for (int row = 0; wild.iSize == 2 && row < ColumnWildInfo::kFullSize; ++row) {
        lists::addOnce(cells, {row, reel});
    }
    return cells;
}

void ColumnWilds::randomWildInfo() {
    const Cells bonuses = grid::holding(grid::byReel(), {SYMBOL_BONUS});
    std::vector<int> freeReels =
        lists::keepIf(grid::reelList(), [this](int reel) { return !m_arrColumnWildInfo[reel].bHaveWild; });
    m_vecNewWildPos = placement::onDistinctReels(freeReels, m_ctrl.getTheWildNum());
    grid::putAll(m_vecNewWildPos, SYMBOL_WILD);
    for (const MatrixPos& cell : m_vecNewWildPos) {
        m_arrColumnWildInfo[cell.y] = {true, cell.x, ColumnWildInfo::kPlaced, 1, nullptr};
    }

    // The reels stop on pay symbols under a standing wild, and under a bonus that it is about to cover.
    Cells covered = m_vecNewWildPos;
    Cells hidden;
    for (const int reel : grid::reelList()) {
        const Cells grown = grownCells(reel);
        lists::append(covered, grown);
        lists::append(hidden, lists::keepIf(grown, [&](const MatrixPos& cell) {
                          return cell == grown.front() || grid::at(cell) == SYMBOL_BONUS;
                      }));
    }
    grid::putAll(hidden, SYMBOL_WILD);
    if (lines().checkBounsGameEffect() && grid::except(bonuses, covered) != bonuses) {
        moveBonuses(lists::count(bonuses), covered);
    }
    grid::redraw(hidden, symbolDraw::anyPay);

    lines().repetCalcLineInfo();
    lines().repeatSetBounsAction();
    lines().setReelLenght();
}

void ColumnWilds::moveBonuses(int count, const Cells& covered) {
    placement::removeAll(SYMBOL_BONUS);
    lines().repetCalcLineInfo();
    for (const LineInfoTag& line : lines().getSpinInValidLineInfo()) {
        if (const Cells open = grid::except(line.winCells, covered); lists::count(open) >= count) {
            return placement::scatterOver(open, SYMBOL_BONUS, count);
        }
    }
}

void ColumnWilds::setAnimaInfo() {
    m_shared.m_vecSymbolWild.clear();
    for (const int reel : grid::reelList()) {
        grid::putAll(grownCells(reel), SYMBOL_WILD);
        const Cells wilds = grid::holding(grid::ofReel(reel), {SYMBOL_WILD});
        if (wilds.size() < 2) {
            continue;
        }
        for (const MatrixPos& wild : wilds) {
            m_shared.m_vecSymbolWild.push_back({wild.x, reel, lists::count(wilds)});
        }
    }
    // A wild grown over a scatter takes its award away; on the round's last spin the stop then ends it.
    lines().repetCalcKeepingRoundEffects();
    lines().repeatSetBounsAction();
    lines().setReelLenght();
    m_lastWins = lines().getSpinValidLineInfo();
    if (grid::shows(SYMBOL_WILD)) {
        queue(EFFECT_WILD_CHANGE_ANIMA);
    }
}

void ColumnWilds::reset() {
    // Most resets find every reel's record at rest, and a record made anew costs its sprite's handle twice.
    for (ColumnWildInfo& record : m_arrColumnWildInfo) {
        if (record.bHaveWild || record.iRow != -1 || record.iShowState != ColumnWildInfo::kPlaced ||
            record.iSize != 0 || record.pWildSprite != nullptr) {
            record = {};
        }
    }
    m_vecNewWildPos.clear();
    m_lastWins.clear();
}
