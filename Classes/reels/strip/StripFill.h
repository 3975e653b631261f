#pragma once

#include "reels/strip/ReelStrip.h"

/// Fills a strip for a spin: the result at the run length, and around it filler that looks like the machine.
class StripFill {
public:
    explicit StripFill(ReelStrip& strip) : m_strip(strip) {}

    void spinAfterGetAllSymbol();
    /// Takes the filler from the list of tall wilds that the rules prepared.
    void freeSpinAfterSetAllSymbol();
    /// Marks the result cells again, now that a quick stop has moved them to `stopIndex`.
    void updateSpinAfterGetAllSymbol(int stopIndex);
    /// Starts the next spin with the block that stood above the result, on the machine that does so.
    void setNewReelSymbolInfo();
    /// Makes a block of the strip, at most the result block, the reel's result.
    void saveValidSymbol(int block);

    void setShowReelSymbolType(std::vector<TAG_SYMBOL_TYPE> types) { m_vecReelSymbolType = std::move(types); }
    int getVaildReelIndex() const { return m_vaildReelIndex; }
    /// Makes one block in six a block of the best symbol, on the machine that has such blocks.
    SymbolInfoTag falseSymbolTypeRandom(int index, SymbolInfoTag& info);

private:
    void clearResultMarks();
    void setSpecialSymbolPos(int row, int index);
    void markBigWildCell(int row, int index);
    void chooseFillerSpecials();
    bool isFillerSpecial(int index);

    TAG_SYMBOL_TYPE drawFiller(int index);
    TAG_SYMBOL_TYPE drawPlainFiller(int index);
    TAG_SYMBOL_TYPE drawHighSymbolFiller(int index);
    TAG_SYMBOL_TYPE drawBonusCoinFiller(int index);
    TAG_SYMBOL_TYPE applyTypeLists(int index, TAG_SYMBOL_TYPE type) const;
    void markPassingBigSymbol();
    void markRewardTeaser();
    /// A number below `sides` that holds for the whole block of the cell.
    int blockRoll(int index, int sides, int& roll) const;

    ReelStrip& m_strip;
    std::vector<TAG_SYMBOL_TYPE> m_vecReelSymbolType;
    std::vector<int> m_vecFillerSpecialIdx;
    int m_vaildReelIndex = 0;
    int m_blockRandomRoll = 0;
    int m_wildBlockRoll = 0;
    int m_secondSymbolRoll = 0;
};
