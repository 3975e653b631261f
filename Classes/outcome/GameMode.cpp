/*
 * Supplies the grid queries, random picks and grid writes that machine rules build on. Most of
 * them work straight on the shared result grid, so a write is seen by the next query, while the
 * stored bonus, wild and scatter lists keep their old cells until their setters run again. Cells
 * are (row, reel) in most calls, but getVecPosByType and what is built on it return them reel
 * first, and these must be turned round before they go to the grid. Writing cells does not
 * evaluate the lines; repeatAddEffect does that.
 */
#include "outcome/GameMode.h"

#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "lines/GameLineLogic.h"
#include "lines/Lists.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"
#include "util/Draw.h"

#include <algorithm>

namespace {

// Swapping twice gives the cell back, so the same function serves for both directions.
MatrixPos transposed(const MatrixPos& cell) {
    return {cell.y, cell.x};
}

} // namespace

// The level data is optional: without the file the rules hold an empty Json instead of failing.
GameMode::GameMode()
    : m_levelData(
          engine::Plist::readOptional(spin::levelKey() + "_leveldata.plist").value_or(engine::Json())) {}

void GameMode::setBonus() {
    m_bonusPos = getVecPosByType(SYMBOL_BONUS);
    // Goes through the virtual setter, so a machine that overrides it is told of the new state as
    // well.
    setHaveBouns(!m_bonusPos.empty());
}

void GameMode::setWild() {
    m_wildPos = getVecPosByType(SYMBOL_WILD);
    setHaveWild(!m_wildPos.empty());
}

void GameMode::setScatter() {
    m_scatterPos = getVecPosByType(SYMBOL_SCATTER);
    setHaveScatter(!m_scatterPos.empty());
}

void GameMode::setFreeSpinFlag() {
    m_wasInFreeSpin = spin::inFreeSpins();
    m_wasFreeSpinQueued = GameLineLogic::SharedLineInfo()->checkFreeSpinEffect();
}

void GameMode::repeatAddEffect() {
    GameLineLogic::SharedLineInfo()->repetCalcKeepingRoundEffects();
}

bool GameMode::isHaveCommonSymbol() {
    // Every pay symbol counts, the best one too; each cell looked at leaves a debug line that says so.
    return std::ranges::any_of(grid::byRow(), [](const MatrixPos& cell) {
        engine::log::debug("error int function isHaveCommonSymbol have to judge SYMBOL_SCORE_9 is common "
                           "symbol or not ,but not judge now");
        return isPaySymbol(grid::at(cell));
    });
}

bool GameMode::isValidSymbol(TAG_SYMBOL_TYPE type) {
    return grid::shows(type);
}

bool GameMode::judgePosIsInLine(const MatrixPos& cell) {
    return GameLineLogic::SharedLineInfo()->isWinningCell(cell);
}

// A symbol in row 1 of reel 3 comes back as {3, 1}. Passing that to grid::put unswapped would
// address row 3 of reel 1; updateOneSymbolTypeByPos takes this form.
Cells GameMode::getVecPosByType(TAG_SYMBOL_TYPE type) {
    Cells cells = grid::holding(grid::byRow(), {type});
    std::ranges::transform(cells, cells.begin(), transposed);
    return cells;
}

Cells GameMode::getBonusVecPos() {
    return grid::holding(grid::byReel(), {SYMBOL_BONUS});
}

Cells GameMode::getOneSymbolPosVec(TAG_SYMBOL_TYPE type) {
    return grid::holding(grid::visible(), {type});
}

Cells GameMode::getSymbolPosVec(const std::vector<TAG_SYMBOL_TYPE>& types) {
    return lists::keepIf(grid::visible(),
                         [&](const MatrixPos& cell) { return lists::contains(types, grid::at(cell)); });
}

Cells GameMode::getNormalSymbolPos() {
    return grid::notHolding(grid::visible(),
                            {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD, SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_2,
                             SYMBOL_SPECIAL_3, SYMBOL_SPECIAL_JACKPOT_MINI, SYMBOL_SPECIAL_JACKPOT_MINOR,
                             SYMBOL_SPECIAL_JACKPOT_MAJOR, SYMBOL_SPECIAL_JACKPOT_GRAND});
}

Cells GameMode::getAllowChangeVecPos(const std::vector<TAG_SYMBOL_TYPE>& types) {
    return getExcpetTypePos(grid::byReel(), types);
}

Cells GameMode::getAllowChangeVecPosM(const Cells& cells) {
    return grid::except(grid::byReel(), cells);
}

// The list is taken by value, so the caller's own stays whole, and the cells that remain keep
// their order.
Cells GameMode::getExcpetTypePos(Cells cells, const std::vector<TAG_SYMBOL_TYPE>& types) {
    std::erase_if(cells, [&](const MatrixPos& cell) { return lists::contains(types, grid::at(cell)); });
    return cells;
}

Cells GameMode::getExcpetColAndPosVec(const Cells& cells, const std::vector<int>& reels) {
    return lists::keepIf(grid::except(grid::visible(), cells),
                         [&](const MatrixPos& cell) { return !lists::contains(reels, cell.y); });
}

std::vector<int> GameMode::getAllowChangeCol(const std::vector<TAG_SYMBOL_TYPE>& types) {
    return lists::keepIf(grid::reelList(), [&](int reel) {
        return std::ranges::none_of(types, [=](TAG_SYMBOL_TYPE type) { return grid::reelShows(reel, type); });
    });
}

std::vector<LineTypeTag> GameMode::getExcpetPosInLineVec(Cells cells) {
    std::vector<LineTypeTag> clear;
    for (const LineTypeTag& line : GameLineLogic::SharedLineInfo()->getLineType()) {
        bool crossed = false;
        for (int reel = 0; reel < grid::reels(); ++reel) {
            // `|=` evaluates its right side even once `crossed` is true, so a line uses up every
            // listed cell it runs through. With (1,0) and (1,1) listed, a line along row 1 removes
            // both and is dropped; a later line through (1,0) finds nothing left to cross and is
            // kept.
            crossed |= lists::removeFirst(cells, {line.rowOnReel[reel], reel});
        }
        if (!crossed) {
            clear.push_back(line);
        }
    }
    return clear;
}

Cells GameMode::getRandomChangePos(Cells cells, int count) {
    return Draw::sample(std::move(cells), count);
}

Cells GameMode::getAllChangePosEachCol() {
    const Cells plain = grid::notHolding(grid::visible(), {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
    Cells picked;
    for (const int reel : grid::reelList()) {
        lists::append(
            picked,
            Draw::sample(lists::keepIf(plain, [=](const MatrixPos& cell) { return cell.y == reel; }), 1));
    }
    return picked;
}

// Both bounds are inclusive and compared by enum value, with the larger one first. Swapped bounds
// match no type, and the pick then falls back to `lower`.
void GameMode::setValibalSymBol(TAG_SYMBOL_TYPE upper, TAG_SYMBOL_TYPE lower) {
    m_upperType = upper;
    m_lowerType = lower;
}

TAG_SYMBOL_TYPE GameMode::getOneRandomValibleSymbolType() const {
    std::vector<TAG_SYMBOL_TYPE> types;
    for (const MatrixPos& cell : grid::byRow()) {
        if (const TAG_SYMBOL_TYPE type = grid::at(cell); type >= m_lowerType && type <= m_upperType) {
            // A type enters the list once however many cells show it, so the pick is among types
            // and not weighted by cells.
            lists::addOnce(types, type);
        }
    }
    return types.empty() ? m_lowerType : Draw::pick(types);
}

MatrixPos GameMode::getOneRandomValidSymbolPos() const {
    return Draw::pick(getVecPosByType(getOneRandomValibleSymbolType()));
}

void GameMode::updateOneSymbolTypeByPos(const MatrixPos& reelFirst, TAG_SYMBOL_TYPE type) {
    grid::put(transposed(reelFirst), type);
}

void GameMode::updateOneColSymbol(int reel, TAG_SYMBOL_TYPE type) {
    grid::fillReel(reel, type);
}

void GameMode::updateSymbolType(TAG_SYMBOL_TYPE from, TAG_SYMBOL_TYPE to) {
    grid::putAll(grid::holding(grid::byRow(), {from}), to);
}

void GameMode::replaceOneValidToOther(TAG_SYMBOL_TYPE type) {
    grid::redraw(getOneSymbolPosVec(type), [=] { return symbolDraw::payOtherThan(type); });
}

void GameMode::changeSymbolTypeFromVec(int count, Cells cells, TAG_SYMBOL_TYPE type) {
    grid::putAll(placement::takeCells(cells, count), type);
}

void GameMode::changeOneSymbolToOtherPlace(TAG_SYMBOL_TYPE type, TAG_SYMBOL_TYPE avoid, int excludedReel,
                                           const MatrixPos& from) {
    // Reels that already show the type are out, which includes the reel of `from` as long as the
    // symbol still stands there.
    std::vector<int> reels = getAllowChangeCol({type});
    lists::removeFirst(reels, excludedReel);
    const Cells open = grid::notHolding(grid::visible(), {avoid});
    // A reel drawn among them, then its row drawn again while the cell holds `avoid`. A reel drawn with no
    // such cell would have its row drawn for ever: the next reel is drawn among those left.
    while (!reels.empty()) {
        const int reel = Draw::take(reels);
        const Cells targets = lists::keepIf(open, [=](const MatrixPos& cell) { return cell.y == reel; });
        if (!targets.empty()) {
            const int rows = grid::rowsOn(reel);
            const auto open = [&](const MatrixPos& cell) {
                return std::ranges::find(targets, cell) != targets.end();
            };
            MatrixPos target{Draw::below(rows), reel};
            // The redraws are capped, so a reel with few open cells cannot hold the loop up; when
            // the cap is reached, the cell is picked directly from `targets`.
            for (int tries = 1; !open(target) && tries < Draw::kMaxRedraws; ++tries) {
                target = {Draw::below(rows), reel};
            }
            grid::put(open(target) ? target : Draw::pick(targets), type);
            // The old cell is overwritten only after a new place was found. If no reel has room,
            // the loop runs out of reels and the grid stays as it was.
            grid::put(from, symbolDraw::payOtherThan(type));
            return;
        }
    }
}

void GameMode::spreadOverReels(const std::vector<TAG_SYMBOL_TYPE>& types) const {
    // All counts are taken before any cell changes, because replacing one type can write another
    // of the listed types and so alter a count taken later.
    std::vector<int> counts;
    for (const TAG_SYMBOL_TYPE type : types) {
        counts.push_back(lists::count(getVecPosByType(type)));
    }
    for (const TAG_SYMBOL_TYPE type : types) {
        updateSymbolType(type, getOneRandomValibleSymbolType());
    }
    // Declared outside the loop so that the types draw on one common list of reels instead of each
    // starting with a full one.
    std::vector<int> freeReels = grid::reelList();
    for (std::size_t i = 0; i < types.size(); ++i) {
        grid::putAll(placement::onDistinctReels(freeReels, counts[i]), types[i]);
    }
}

bool GameMode::judgeNumInVec(const std::vector<int>& list, int value) {
    return lists::contains(list, value);
}

void GameMode::removeUseColInColVec(std::vector<int>& list, int value) {
    lists::removeFirst(list, value);
}

bool GameMode::checkPosInVecPos(const Cells& list, const MatrixPos& cell) {
    return lists::contains(list, cell);
}

// The cell is a copy, so a caller may pass an element of the list itself even though the removal
// shifts the elements.
void GameMode::removeUsePosInPosVec(Cells& list, MatrixPos cell) {
    lists::removeFirst(list, cell);
}
