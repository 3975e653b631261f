/*
 * Lays out the cell records that a reel scrolls through. The row count set by initSymbolReelRes
 * feeds cellHeight, the cell centres and resultIndex alike, so a change of rows moves the result's
 * index as well as the cells. Marks hold copies of cell centres, so a new layout also clears lists
 * built from the old ones.
 */
#include "reels/strip/ReelStrip.h"

#include "reels/ReelContext.h"

using namespace reels;

namespace {
constexpr int kShortReelRows = 3;
}

bool StripMarks::getIsInSpecialPos(engine::Vec2 position) const {
    return std::ranges::count(vecSpecialSymbolInfo, position, &specialSymbolInfo::cellPos) > 0;
}

ReelStrip::ReelStrip(int reelIndex)
    : m_reelIndex(reelIndex), m_row(&reelRow()),
      m_stcReelSymbolInfo(
          static_cast<std::size_t>(std::max(config().getSlideSymbolNum(), kShortReelRows * kBlocks))) {
    setRunLength(lineLogic().getReelActionLength(reelIndex));
    initSymbolReelRes();
}

float ReelStrip::cellHeight() const {
    return config().getReelHeigth() / static_cast<float>(m_reelRowNum);
}

bool ReelStrip::isTall() const {
    return m_reelIndex == kTallReel && isMode(MODE_CHANGE_BET_CHANGE_REEL) && outcome().isTallReel();
}

void ReelStrip::setRunLength(int blocks) {
    // The result block and the two above it need positions: 100 blocks less 3 leaves at most 97,
    // so blocks 97 to 99 still fit.
    m_SelValidBlockIdx = std::clamp(blocks, 0, kBlocks - kBlocksFromResult);
}

void ReelStrip::write(int index, TAG_SYMBOL_TYPE type) {
    reelSymbolInfoTag& cell = (*this)[index];
    cell.stripSymbolType = type;
    cell.symbolInfo = symbolInfo(type);
    cell.showSprite = true;
    cell.loneBigKind = false;
}

void ReelStrip::initSymbolReelRes() {
    m_reelRowNum = isMode(MODE_CHANGE_BET_CHANGE_REEL) && !isTall() ? kShortReelRows : windowRows();
    marks.vecBonusOrScatterInfo.clear();
    marks.vecSymbolZeroOneInfo.clear();
    marks.vecWildSymbolInfo.clear();
    marks.vecSpecialSymbolInfo.clear();
    marks.vecAddSymbolInfo.clear();

    const float x = config().getReelWidth() / 2;
    const float reelHeight = config().getReelHeigth();
    const float height = cellHeight();
    // With a reel height of 300 and 3 rows, cell 0 is centred at 350, just above the window, and
    // cell 4 at 750.
    for (int index = 0; index < m_reelRowNum * kBlocks; ++index) {
        (*this)[index].cellPos = {x, reelHeight + height * (static_cast<float>(index) + 0.5f)};
    }
    if (row().rapidIcons) {
        for (const auto& special : rapidSpecials(*this)) {
            special->point = (*this)[resultIndex() + special->pos.x].cellPos;
        }
    }
}
