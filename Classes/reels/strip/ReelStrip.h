#pragma once

#include "engine/core/Geometry.h"
#include "outcome/OutcomeRecords.h"
#include "reels/ReelRow.h"
#include "state/MatrixPos.h"
#include "tables/SymbolInfoTag.h"

#include <array>
#include <vector>

/// One cell of a strip.
struct reelSymbolInfoTag {
    SymbolInfoTag symbolInfo;
    engine::Vec2 cellPos;                             ///< The centre, in the reel layer.
    bool showSprite = true;                           ///< False under a big symbol that a lower cell draws.
    TAG_SYMBOL_TYPE stripSymbolType = SYMBOL_UNKNOWN; ///< The kind that the fill gave it.
    bool loneBigKind = false; ///< The big symbols' kind outside any big symbol, drawn in its own cell.
};

/// A result cell, and where it lies on the strip.
struct bonusOrScatterInfo {
    int row = 0;
    engine::Vec2 cellPos;
};

/// A strip cell of a link machine that may carry a value.
struct specialSymbolInfo {
    engine::Vec2 cellPos;
    bool isResult = false; ///< False for a filler coin, whose value is made up.
    MatrixPos cell;
};

/// The strip cells that this spin dresses or reports as they scroll in. They are matched by exact position,
/// so every position here is a copy of a cell's.
struct StripMarks {
    std::vector<bonusOrScatterInfo> vecBonusOrScatterInfo;
    std::vector<bonusOrScatterInfo> vecSymbolZeroOneInfo;
    std::vector<bonusOrScatterInfo> vecWildSymbolInfo;
    std::vector<bonusOrScatterInfo> vecAddSymbolInfo;
    std::vector<specialSymbolInfo> vecSpecialSymbolInfo;
    std::vector<specialSymbolInfo> vecSuperWildCellInfo;
    std::vector<engine::Vec2> vecChangeWildSymbolPos; ///< turn wild this spin
    std::vector<engine::Vec2> vecRewardSpinPos;       ///< tease a reward spin that does not come
    std::vector<engine::Vec2> vecBigSymbolPos;        ///< show a big symbol in lightning-lock free spins
    std::vector<engine::Vec2> vecBonusDirPos;
    std::vector<float> vecPushSpaceWildY; ///< the heights of the cells that get a wild pushed in
    std::vector<engine::Vec2> vecIcePos;
    engine::Vec2 changeCellPos;        ///< where the spin's three-reel big symbol starts
    engine::Vec2 invalidChangeCellPos; ///< where one passes that is not in the result
    engine::Vec2 bigWildCellPos;
    engine::Vec2 wildRangeBottomPos;
    engine::Vec2 fixBigWildCellPos;
    int specialWildVariant = 0;   ///< the art that the last special wild to scroll in was given
    bool isBigSymbolCopy = false; ///< a three-reel big symbol stands on the stopped reel,
    int bigSymbolStartRow = 0;    ///< shifted up by so many rows

    bool getIsInSpecialPos(engine::Vec2 position) const;
};

/// The column of cell records that a reel scrolls through, without any node.
///
/// A block is one reel height of cells. Block 0 lies directly above the window; a spin moves the reel down
/// until block `runLength()`, which holds the result, fills the window.
class ReelStrip {
public:
    /// The blocks that have positions, and so can be shown.
    static constexpr int kBlocks = 100;
    /// A fill covers the result block and two above it.
    static constexpr int kBlocksFromResult = 3;
    /// The reel that a high bet makes tall on the machine whose bet changes its reels.
    static constexpr int kTallReel = 2;

    explicit ReelStrip(int reelIndex);

    int reelIndex() const { return m_reelIndex; }
    int rows() const { return m_reelRowNum; }
    float cellHeight() const;
    /// The reels' part of the row of the machine that the strip was made for.
    const ReelRow& row() const { return *m_row; }
    /// Whether this is the tall reel, now showing rows of half height.
    bool isTall() const;

    int runLength() const { return m_SelValidBlockIdx; }
    /// Kept short enough for the result to be shown.
    void setRunLength(int blocks);
    /// The index of the bottom cell of the result block.
    int resultIndex() const { return m_SelValidBlockIdx * m_reelRowNum; }

    int size() const { return static_cast<int>(m_stcReelSymbolInfo.size()); }
    reelSymbolInfoTag& operator[](int index) { return m_stcReelSymbolInfo[static_cast<std::size_t>(index)]; }
    const reelSymbolInfoTag& operator[](int index) const {
        return m_stcReelSymbolInfo[static_cast<std::size_t>(index)];
    }
    /// Makes a cell show a kind, on a node of its own.
    void write(int index, TAG_SYMBOL_TYPE type);

    /// Takes the row count that the machine now gives this reel, and places the cells.
    void initSymbolReelRes();

    StripMarks marks;
    /// The reel's column of the result grid, as it was when the strip was filled.
    std::array<ValidSymbolTag, kMaxRows> validSymbolCells;
    /// The strip was filled from the prepared list of tall wilds,
    bool isFreeSpinStrip = false;
    /// and each result row then shows its cell's kind and, for a tall wild, which third of it, from 0 at its
    /// foot.
    std::array<FreeSpinBigWildIndex, kMaxRows> rowBigWildIndex{};
    /// The kinds shown at the edges of blocks; any kind when it is empty.
    std::vector<TAG_SYMBOL_TYPE> vecBottomSymbolType;
    /// The kinds of the block above the result, with which the next spin starts on some link machines.
    std::vector<TAG_SYMBOL_TYPE> vecResultSymbolType;

private:
    int m_reelIndex;
    int m_reelRowNum = 0;
    int m_SelValidBlockIdx = 0;
    const ReelRow* m_row;
    std::vector<reelSymbolInfoTag> m_stcReelSymbolInfo;
};
