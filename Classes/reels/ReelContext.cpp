/*
 * Answers what the reels' code asks about the machine in play, the current spin and the symbol
 * art, by reading the shared objects behind gameState(), outcome() and config(). The switches of a
 * reel's row decide which of the machine-specific answers apply. The cell queries build new lists,
 * so a caller can change what it gets without touching the spin's own data. In a cell position, x
 * is the row and y is the reel.
 */
#include "reels/ReelContext.h"

#include "reels/strip/ReelStrip.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"

namespace reels {

std::string levelName() {
    return CsvUtil::sharedCsvUtil()->getCsvLevelData()->sLevelName;
}

bool isLinkMode() {
    return isMode(MODE_SPECIAL_SYMBOL_HIGHT_LIGHT, MODE_JACKPOT_LOCK_IT_LINK, MODE_JACKPOT_LIGHTNING_LOCK,
                  MODE_SCTTER_CHANGE_WILD, MODE_SPECIAL_SYMBOL_HIGHT_LIGHT_MERGE);
}

bool isFixedWildMode() {
    return isMode(MODE_FREESPIN_FIX_BIG_WILD, MODE_FREESPIN_FIX_BIG_WILD_COLLECT_UNIT,
                  MODE_RANDOM_CHANGE_WILD_FS_SHOW_BIG_WILD, MODE_NEW_FREESPIN_FIX_BIG_WILD);
}

bool holdsRewardBigWild(const ReelStrip& strip) {
    constexpr int kRewardSpins = 2;
    // The count is tested for equality, so with 1 or 3 reward spins the answer is no, even when
    // the draw has special wilds.
    return strip.row().rewardBigWild && gameState().respin.rewardSpinNum == kRewardSpins &&
           outcome().getRewardAutoSpinState() && !outcome().getVecSpecialWildSymbolPos().empty();
}

std::vector<MatrixPos> specialWildCells() {
    std::vector<MatrixPos> cells = outcome().getVecRandomWildPos();
    // The lists are tried in order of preference and never merged: the first one that is not empty
    // supplies the cells.
    if (cells.empty()) {
        cells = outcome().getVecInValidRandomWildPos();
    }
    if (cells.empty()) {
        cells = outcome().getVecMatrixChangeWildPos();
    }
    // The screen draws the free spins' own random wild.
    if (const auto& drawnByScreen = outcome().getVecFreeSpinRandomWildPos(); !drawnByScreen.empty()) {
        // Only the first entry is compared; the cells that differ from it stay, in their order.
        std::erase(cells, drawnByScreen.front());
    }
    return cells;
}

std::vector<MatrixPos> bonusDirectionCells() {
    return gameState().findMatrixPosVecForKey("bonusSymbolDir");
}

SepcialSymbolList rapidSpecials(const ReelStrip& strip) {
    SepcialSymbolList specials;
    if (strip.row().rapidPlain) {
        specials = outcome().getSepcialSymbolInfo();
    } else if (strip.row().rapidRegistered) {
        specials = outcome().getSidedRapidSymbolInfo();
    } else if (strip.row().rapidIcons) {
        specials = outcome().getCountingRapidSymbolInfo();
        // The mixed symbols go behind the counting ones, because the order of this list is the
        // order in which they are applied.
        std::ranges::copy(outcome().getMixedRapidSymbolInfo(), std::back_inserter(specials));
    }
    // Keeps the specials of this reel whose row lies inside the strip: with four rows, x from 0 to
    // 3 stays, while -1 and 4 go.
    std::erase_if(specials, [&](const auto& special) {
        return special->pos.y != strip.reelIndex() || special->pos.x < 0 || special->pos.x >= strip.rows();
    });
    return specials;
}

std::vector<specialSymbolRaseInfo> valuesAt(const MatrixPos& cell) {
    std::vector<specialSymbolRaseInfo> values;
    std::ranges::copy_if(gameState().respin.spinSpecialInfo, std::back_inserter(values),
                         [&](const specialSymbolRaseInfo& value) { return value.pos == cell; });
    return values;
}

std::optional<int> wildMultiplierAt(const MatrixPos& cell) {
    std::optional<int> multiplier;
    for (const structChangeMultiWild& wild : outcome().getVecStructMultipleWild()) {
        if (wild.row == cell.x && wild.reel == cell.y) {
            // The loop runs on after a match, so the last record for a cell wins.
            multiplier = wild.symbolMulti;
        }
    }
    return multiplier;
}

SymbolInfoTag symbolInfo(TAG_SYMBOL_TYPE type, std::string layout) {
    SymbolInfoTag info = symbolInfo(type);
    // The record is a copy, so the new layout does not reach the machine's symbol table.
    info.ccbName = std::move(layout);
    return info;
}

const SymbolInfoTag& tableEntry(int index) {
    static const SymbolInfoTag kBlank;
    const std::vector<SymbolInfoTag>& table = config().getSymbolTypeInfo();
    // An index past the end gives the last record: with 12 records, 40 gives number 11. The blank
    // is static because the function returns a reference, which must outlive the call.
    return table.empty() ? kBlank : table[std::min(static_cast<std::size_t>(index), table.size() - 1)];
}

std::string betText(int multiple, int divisor) {
    // Multiplying before dividing keeps the fraction of the multiple: a bet of 50 at 150 over 100
    // makes 75, while 150 / 100 in whole numbers is 1 and would make 50.
    return gameState().getStarLevelCoin(gameState().getTotalBetNum() * multiple / divisor, 1);
}

std::string art::pushedWild() {
    return themed(reelRow().pushedWild);
}

std::optional<std::string> art::chosenBigWild(const ReelStrip& strip) {
    // Each switch goes with its own wild type, 0 here and 1 below. Any other pairing falls through
    // to no value, which leaves the big symbol its own layout.
    if (strip.row().chosenBigWild && gameState().getWildType(strip.reelIndex()) == 0) {
        return themed(kBigWild);
    }
    if (strip.row().fourRowBigWild && gameState().getWildType(strip.reelIndex()) == 1) {
        return themed("Socre_%s_Wild1.ccbi");
    }
    return std::nullopt;
}

std::optional<std::string> art::edgeBigWild(const ReelStrip& strip) {
    // The far edge is a fixed reel number, not lastReel(), so it does not move with the column
    // count of the machine in play.
    if (!strip.row().edgeBigWilds || !isOneOf(strip.reelIndex(), 0, kMaxReels - 1)) {
        return std::nullopt;
    }
    return themed(strip.reelIndex() == 0 ? kBigWild1 : kBigWild2);
}

} // namespace reels
