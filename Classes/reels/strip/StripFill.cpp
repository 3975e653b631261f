/*
 * Fills a reel's strip with the records it will scroll through and marks the cells that need
 * dressing. A fill walks upwards from block 0: the result block takes its kinds from the result
 * grid, the cells around it from random draws or, in the other fill, from a prepared list. Random
 * kinds pass through a chain of overrides, and some rolls are held for a whole block, so the
 * rising order matters. After an early stop the result's marks are made again at the cells it was
 * moved to.
 */
#include "reels/strip/StripFill.h"

#include "reels/ReelContext.h"
#include "reels/strip/StripBigSymbols.h"

using namespace reels;

namespace {

constexpr int kMostFillerSpecials = 2;
constexpr int kExtraTypeOdds = 12;
constexpr int kWildBlockOdds = 5;
constexpr int kSymbolBlockOdds = 4;
constexpr int kFalseBlockOdds = 6;
constexpr int kFirstStackedWildReel = 4;

/// A kind from the first `count` records of the symbol table, after skipping `first` of them.
TAG_SYMBOL_TYPE drawType(int count, int first = 0) {
    return tableEntry(first + Draw::below(count)).symbolType;
}

/// In free spins, one reel of the machine with lit coins scrolls nothing else.
bool scrollsOnlyCoins(const ReelStrip& strip) {
    return strip.row().lightCoins && inFreeSpin() && strip.reelIndex() == coinReel();
}

} // namespace

void StripFill::spinAfterGetAllSymbol() {
    StripMarks& marks = m_strip.marks;
    clearResultMarks();
    marks.vecChangeWildSymbolPos.clear();
    marks.vecBonusDirPos.clear();
    marks.vecSpecialSymbolInfo.clear();
    marks.vecBigSymbolPos.clear();
    marks.vecSuperWildCellInfo.clear();
    m_vaildReelIndex = m_strip.runLength();
    // Has to precede the loop: isFillerSpecial looks up filler indexes in the list drawn here.
    chooseFillerSpecials();

    const int rows = m_strip.rows();
    const bool bigSymbolBlocks = m_strip.reelIndex() == 1 && gameState().getCurrIsLightningLockLevelFs();
    // With 3 rows and a run length of 10 this fills cells 0 to 38: filler up to 29, the result in
    // 30 to 32, filler again from 33.
    for (int index = 0; index < m_strip.resultIndex() + ReelStrip::kBlocksFromResult * rows; ++index) {
        if (bigSymbolBlocks && index % rows == 0) {
            marks.vecBigSymbolPos.push_back(m_strip[index].cellPos);
        }
        if (const int row = index - m_strip.resultIndex(); row >= 0 && row < rows) {
            m_strip.validSymbolCells[row] = config().getSelValidSymbolData(row, m_strip.reelIndex());
            m_strip.write(index, m_strip.validSymbolCells[row].symbolType);
            // write() sets showSprite to true, so the marking, which may hide a cell under a big
            // wild, has to follow it.
            setSpecialSymbolPos(row, index);
        } else {
            m_strip.write(index, drawFiller(index));
        }
    }
    // Waits for the whole loop, because whether a cell is lone depends on the run of equal kinds
    // around it in the finished column.
    markLoneBigKind(m_strip);
    if (outcome().getIsCanChange() && isMiddleReel(m_strip.reelIndex())) {
        const int start = m_strip.resultIndex() + outcome().getRandomReelLocal();
        marks.changeCellPos = m_strip[std::clamp(start, 0, m_strip.size() - 1)].cellPos;
    }
    m_strip.isFreeSpinStrip = false;
}

void StripFill::freeSpinAfterSetAllSymbol() {
    const auto& prepared = outcome().getReelSymbolType(m_strip.reelIndex());
    // A run shows nothing beyond these blocks.
    const int cells = m_strip.resultIndex() + ReelStrip::kBlocksFromResult * m_strip.rows();
    for (int index = 0; index < cells; ++index) {
        // Cells past the end of the list become piece 0 of SYMBOL_WILD, which the end of the loop
        // keeps visible.
        const auto piece = index < std::ssize(prepared) ? prepared[static_cast<std::size_t>(index)]
                                                        : FreeSpinBigWildIndex{0, SYMBOL_WILD};
        if (const int row = index - m_strip.resultIndex(); row >= 0 && row < m_strip.rows()) {
            m_strip.validSymbolCells[row] = config().getSelValidSymbolData(row, m_strip.reelIndex());
            m_strip.rowBigWildIndex[row] = {piece.ibody, m_strip.validSymbolCells[row].symbolType};
            m_strip.write(index, m_strip.validSymbolCells[row].symbolType);
        } else {
            m_strip.write(index, piece.type);
        }
        // Only piece 0 of a tall wild draws; for the pieces above it this undoes the true that
        // write() has just set.
        m_strip[index].showSprite = !isTallWild(piece.type) || piece.ibody == 0;
    }
    m_strip.isFreeSpinStrip = true;
}

void StripFill::updateSpinAfterGetAllSymbol(int stopIndex) {
    // QuickStop has already copied the result to stopIndex, and the marks must follow because they
    // match by position. With stopIndex 12, row 2 is now marked at cell 14.
    clearResultMarks();
    for (int row = 0; row < m_strip.rows(); ++row) {
        setSpecialSymbolPos(row, stopIndex + row);
    }
}

// Carries the remembered block above the result over into block 0. The list comes from
// drawPlainFiller or, after an early stop, from QuickStop. The next fill rewrites block 0, so the
// copy has to come before it.
void StripFill::setNewReelSymbolInfo() {
    const std::vector<TAG_SYMBOL_TYPE>& types = m_strip.vecResultSymbolType;
    if (!m_strip.row().lightCoins || std::ssize(types) != windowRows() || freeSpinsEndNow() ||
        (inFreeSpin() && m_strip.reelIndex() == lastReel())) {
        return;
    }
    for (int row = 0; row < windowRows(); ++row) {
        const TAG_SYMBOL_TYPE type = types[static_cast<std::size_t>(row)];
        const engine::Vec2 position = m_strip[row].cellPos;
        if (isOneOf(type, SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_3) && !m_strip.marks.getIsInSpecialPos(position)) {
            m_strip.marks.vecSpecialSymbolInfo.push_back({position, false, {}});
        }
        m_strip.write(row, type);
    }
}

void StripFill::saveValidSymbol(int block) {
    const int rows = config().getReelSymbolNum(m_strip.reelIndex());
    // A block outside the run is pulled to its nearer end: with run length 10 and 3 rows, block 12
    // reads cells 30 to 32.
    const int first = std::clamp(block, 0, m_strip.runLength()) * rows;
    for (int row = 0; row < rows; ++row) {
        // This is the kind the fill wrote; QuickStop changes symbolInfo but leaves stripSymbolType
        // alone.
        const TAG_SYMBOL_TYPE type = m_strip[first + row].stripSymbolType;
        config().saveSelValidSymbolType(row, m_strip.reelIndex(), type, ICON_SAME_AS_SYMBOL);
        m_strip.validSymbolCells[row].symbolType = type;
    }
}

// Changes the caller's record in place and also returns a copy. The roll is held for a block, so
// its cells turn together; only symbolType changes, not the rest of the record.
SymbolInfoTag StripFill::falseSymbolTypeRandom(int index, SymbolInfoTag& info) {
    if (m_strip.row().falseSymbolBlocks && blockRoll(index, kFalseBlockOdds, m_blockRandomRoll) == 0) {
        info.symbolType = SYMBOL_SCORE_9;
    }
    return info;
}

// ---- The result cells.

void StripFill::clearResultMarks() {
    StripMarks& marks = m_strip.marks;
    marks.vecBonusOrScatterInfo.clear();
    marks.vecSymbolZeroOneInfo.clear();
    marks.vecWildSymbolInfo.clear();
    marks.vecAddSymbolInfo.clear();
    marks.vecRewardSpinPos.clear();
    marks.vecPushSpaceWildY.clear();
    marks.bigWildCellPos = {};
    marks.wildRangeBottomPos = {};
}

void StripFill::setSpecialSymbolPos(int row, int index) {
    StripMarks& marks = m_strip.marks;
    const MatrixPos cell{row, m_strip.reelIndex()};
    const TAG_SYMBOL_TYPE type = config().getSelValidSymbolData(row, cell.y).symbolType;
    const engine::Vec2 position = m_strip[index].cellPos;
    const auto markKind = [&](bool applies, std::vector<bonusOrScatterInfo>& list) {
        if (applies) {
            list.push_back({row, position});
        }
    };
    const auto markCell = [&](bool applies, std::vector<engine::Vec2>& list) {
        if (applies) {
            list.push_back(position);
        }
    };

    markKind(isScatterOrBonus(type), marks.vecBonusOrScatterInfo);
    markKind(m_strip.row().highSymbolBlocks && isOneOf(type, SYMBOL_SCORE_9, SYMBOL_SCORE_8),
             marks.vecSymbolZeroOneInfo);
    markKind(type == SYMBOL_WILD, marks.vecWildSymbolInfo);
    markKind(type == SYMBOL_ADD_1, marks.vecAddSymbolInfo);
    markCell(contains(specialWildCells(), cell), marks.vecChangeWildSymbolPos);
    markCell(m_strip.row().iceCovers && contains(gameState().getMatrixPos(), cell), marks.vecIcePos);
    markCell(contains(bonusDirectionCells(), cell), marks.vecBonusDirPos);
    if (contains(outcome().getVecPushSpaceWild(), cell)) {
        marks.vecPushSpaceWildY.push_back(position.y);
    }
    markBigWildCell(row, index);

    for (const auto& special : rapidSpecials(m_strip)) {
        if (special->pos.x == row) {
            special->point = position;
        }
    }
    if (isLinkMode() || isMode(MODE_LONG_COLUMN_WILD)) {
        marks.vecSpecialSymbolInfo.push_back({position, true, cell});
    }
    if (isMode(MODE_JACKPOT_LIGHTNING_LOCK) && !gameState().getCurrIsLightningLockLevelFs()) {
        marks.vecSuperWildCellInfo.push_back({position, true, cell});
    }
}

void StripFill::markBigWildCell(int row, int index) {
    StripMarks& marks = m_strip.marks;
    const int reel = m_strip.reelIndex();
    const engine::Vec2 position = m_strip[index].cellPos;

    if (m_strip.row().twoWildFigures) {
        if (row == 0) {
            // One block below the result's foot: with 3 rows, index 30 gives cell 27. The max
            // keeps a low stop on the strip.
            marks.wildRangeBottomPos = m_strip[std::max(index - m_strip.rows(), 0)].cellPos;
        }
        if (row == m_strip.rows() - 1) {
            marks.bigWildCellPos = position;
        }
    }

    const bool rewardWild =
        m_strip.row().rewardBigWild && reel == 0 && !outcome().getVecSpecialWildSymbolPos().empty();
    const bool fixedWild = (isFixedWildMode() || isMode(MODE_COMMON_SLOT_GAME_TWO_WILD)) && inFreeSpin() &&
                           !outcome().getHaveFixBigWild() && reel == outcome().getFixReelNum();
    // Row 0 gives the big wild its position and keeps its sprite; the rows above, which it covers,
    // are hidden.
    if (rewardWild || fixedWild) {
        if (row == 0) {
            marks.bigWildCellPos = position;
        } else {
            m_strip[index].showSprite = false;
        }
    }

    if (isMode(MODE_FREESPIN_FIX_FIRST_REEL) && m_strip.row().firstReelBigWild &&
        !outcome().getFixBigWildState() && row == 0 && reel == 0) {
        marks.fixBigWildCellPos = position;
    }
}

// ---- The filler.

void StripFill::chooseFillerSpecials() {
    m_vecFillerSpecialIdx.clear();
    if ((!isLinkMode() && !isMode(MODE_LONG_COLUMN_WILD)) || scrollsOnlyCoins(m_strip)) {
        return;
    }
    for (int left = Draw::between(0, kMostFillerSpecials); left > 0; --left) {
        // With 3 rows and the result at 30 the draw gives 0 to 27, so specials stay below the
        // result. Two equal draws make just one special.
        m_vecFillerSpecialIdx.push_back(Draw::below(m_strip.resultIndex() - m_strip.rows() + 1));
    }
}

/// Also marks the cell, so that it gets a made-up value as it scrolls in.
bool StripFill::isFillerSpecial(int index) {
    // Each yes adds a mark, so a cell should be asked about only once; callers test the mode first
    // for that reason.
    if (!scrollsOnlyCoins(m_strip) && !contains(m_vecFillerSpecialIdx, index)) {
        return false;
    }
    m_strip.marks.vecSpecialSymbolInfo.push_back({m_strip[index].cellPos, false, {}});
    return true;
}

TAG_SYMBOL_TYPE StripFill::drawFiller(int index) {
    const int kinds = config().getSymbolTypeNum();
    const auto weighed = [this](TAG_SYMBOL_TYPE type) {
        return outcome().invalidSpecSymbolProbCtrl(m_strip.reelIndex(), type);
    };
    // Where the best symbol is the big one, no single cell may show it.
    if (isMode(MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD)) {
        return applyTypeLists(index, weighed(drawType(kinds, 1)));
    }
    if (isMode(MODE_BONUS_CHANGE_BIG_WILD_ZOMBIE) && inFreeSpin()) {
        return weighed(drawType(kinds - 1, 1));
    }
    if (isMode(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED)) {
        // A plain kind is drawn as on the other machines, and the stack's weights decide instead.
        Draw::below(kinds);
        return outcome().getStackedSymbolProb();
    }
    return drawPlainFiller(index);
}

// Later steps may replace the kind chosen by earlier ones, so their order is their priority: wild
// stacks and blocks, coins, high symbols, type lists, bonus coins, and last the wild specials of
// the long-column machine.
TAG_SYMBOL_TYPE StripFill::drawPlainFiller(int index) {
    const int reel = m_strip.reelIndex();
    TAG_SYMBOL_TYPE type = outcome().invalidSpecSymbolProbCtrl(reel, drawType(config().getSymbolTypeNum()));
    if (isMode(MODE_REWARD_AUTOSPIN_STACKED) && inFreeSpin() && reel >= kFirstStackedWildReel) {
        type = SYMBOL_WILD;
    } else {
        markPassingBigSymbol();
    }
    if (isMode(MODE_LONG_COLUMN_WILD) && blockRoll(index, kWildBlockOdds, m_wildBlockRoll) == 1) {
        type = SYMBOL_WILD;
    }
    markRewardTeaser();
    if (isLinkMode() && isFillerSpecial(index)) {
        type = scrollsOnlyCoins(m_strip) ? SYMBOL_SPECIAL_3 : SYMBOL_SPECIAL_1;
    }
    type = applyTypeLists(index, m_strip.row().highSymbolBlocks ? drawHighSymbolFiller(index) : type);
    if (m_strip.row().collectsSpecials) {
        type = drawBonusCoinFiller(index);
    }
    // Remembers the block above the result for setNewReelSymbolInfo. With 3 rows and run length
    // 10, cell 33 first cuts the list to nothing, dropping the previous spin's kinds, then cells
    // 33 to 35 append one each.
    if (m_strip.row().lightCoins && index / m_strip.rows() == m_strip.runLength() + 1) {
        m_strip.vecResultSymbolType.resize(static_cast<std::size_t>(index % m_strip.rows()));
        m_strip.vecResultSymbolType.push_back(type);
    }
    return isMode(MODE_LONG_COLUMN_WILD) && isFillerSpecial(index) ? SYMBOL_WILD : type;
}

// The filler cells that show a feature passing by without landing.

/// Drawn again at every filler cell, so the last draw stands.
void StripFill::markPassingBigSymbol() {
    const int rows = m_strip.rows();
    if (m_strip.reelIndex() == 1 && outcome().getIsInVaildChange()) {
        // With 3 rows and the result at 30, the draw below 23 picks a cell from 3 to 25, clear of
        // block 0 and the result. It needs a result index above two blocks plus one cell.
        m_strip.marks.invalidChangeCellPos =
            m_strip[rows + Draw::below(m_strip.resultIndex() - 2 * rows - 1)].cellPos;
    }
}

void StripFill::markRewardTeaser() {
    StripMarks& marks = m_strip.marks;
    const int rows = m_strip.rows();
    // The empty test lets this happen once per fill, though it is called for each plain filler
    // cell.
    if (m_strip.reelIndex() == 0 && isMode(MODE_REWARD_AUTOSPIN, MODE_REWARD_AUTOSPIN_STACKED) &&
        outcome().getInVaildRewardAutoSpin() && marks.vecRewardSpinPos.empty()) {
        const int first = Draw::below(m_strip.resultIndex() - rows + 1);
        for (int index = first; index < first + rows; ++index) {
            marks.vecRewardSpinPos.push_back(m_strip[index].cellPos);
        }
    }
}

TAG_SYMBOL_TYPE StripFill::drawHighSymbolFiller(int index) {
    const int kinds = config().getSymbolTypeNum();
    TAG_SYMBOL_TYPE type = drawType(kinds);
    if (type == SYMBOL_BONUS || (type == SYMBOL_SCATTER && gameState().respin.rewardSpinNum > 0)) {
        type = drawType(kinds - kSpecialKinds);
    }
    // Both rolls are renewed at a block's bottom cell and reused above it, so a high block shows
    // one kind up to the row below its top, which is drawn separately.
    const bool isHighBlock = blockRoll(index, kSymbolBlockOdds, m_blockRandomRoll) == 0;
    const bool isSecondSymbol = inFreeSpin() && blockRoll(index, 2, m_secondSymbolRoll) == 0;
    if (index % m_strip.rows() == m_strip.rows() - 1) {
        return SYMBOL_SCORE_7 + Draw::below(kinds - kSpecialKinds - SYMBOL_SCORE_7);
    }
    if (isHighBlock) {
        return isSecondSymbol ? SYMBOL_SCORE_8 : SYMBOL_SCORE_9;
    }
    return type;
}

TAG_SYMBOL_TYPE StripFill::drawBonusCoinFiller(int index) {
    const int kinds = config().getSymbolTypeNum();
    TAG_SYMBOL_TYPE type = drawType(kinds);
    if (isScatterOrBonus(type)) {
        type = drawType(kinds - kSpecialKinds);
    }
    return blockRoll(index, kSymbolBlockOdds, m_blockRandomRoll) == 0 ? SYMBOL_SPECIAL_2 : type;
}

TAG_SYMBOL_TYPE StripFill::applyTypeLists(int index, TAG_SYMBOL_TYPE type) const {
    if (!m_vecReelSymbolType.empty() && Draw::chance(1, kExtraTypeOdds)) {
        type = Draw::pick(m_vecReelSymbolType);
    }
    const int rows = m_strip.rows();
    // With 3 rows and the result at 30, the top borders filled here are 29, 35 and 38, the bottom
    // ones 0, 3 and so on to 27, then 33. The cells touching the result, 29 and 33, are thus both
    // borders.
    const bool isTopBorder = index % rows == rows - 1 && index >= m_strip.resultIndex() - rows;
    const bool isBottomBorder = index % rows == 0 && index < m_strip.resultIndex() + 2 * rows;
    // SYMBOL_SPECIAL_3 is exempt, as isFillerSpecial may already have marked its cell as a coin.
    if ((isTopBorder || isBottomBorder) && type != SYMBOL_SPECIAL_3 && !m_strip.vecBottomSymbolType.empty()) {
        return Draw::pick(m_strip.vecBottomSymbolType);
    }
    return type;
}

// The roll lives in the caller's member and changes only at a block's bottom cell, so cells must
// be asked in rising order from there; a block entered midway reuses an older roll.
int StripFill::blockRoll(int index, int sides, int& roll) const {
    if (index % m_strip.rows() == 0) {
        roll = Draw::below(sides);
    }
    return roll;
}
