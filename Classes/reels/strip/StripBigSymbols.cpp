#include "reels/strip/StripBigSymbols.h"

#include "engine/core/Log.h"
#include "reels/ReelContext.h"

namespace reels {

namespace {

constexpr int kPlacementTries = 99;
constexpr int kStacks = 50;
constexpr int kFourRows = 4;

/// The start of a reel-high run of filler cells above the first block, if one that fits comes up.
template <class Fits>
std::optional<int> drawFillerStart(const ReelStrip& strip, Fits fits) {
    const int starts = strip.resultIndex() - strip.rows() + 1;
    for (int tries = 0; starts > strip.rows() && tries < kPlacementTries; ++tries) {
        if (const int start = Draw::below(starts); start >= strip.rows() && fits(start)) {
            return start;
        }
    }
    return std::nullopt;
}

void writeBigSymbol(ReelStrip& strip, int start, int cells) {
    const TAG_SYMBOL_TYPE type = config().getBigSymbolType();
    const SymbolInfoTag info = config().getSymbolTypeByEnumSymbolType(type);
    for (int index = std::max(start, 0); index < std::min(start + cells, strip.size()); ++index) {
        strip[index].stripSymbolType = type;
        strip[index].symbolInfo = info;
        strip[index].showSprite = strip[index].showSprite && index == start;
    }
}

int findBigSymbol(const ReelStrip& strip, TAG_SYMBOL_TYPE bottomType, int height) {
    const auto isBig = [](const ValidSymbolTag& cell) {
        return cell.symbolType == config().getBigSymbolType();
    };
    const auto bottom = strip.validSymbolCells.begin();
    // The grid above a short reel holds leftovers.
    const int rows = std::clamp(config().getReelSymbolNum(strip.reelIndex()), 1, strip.rows());
    const auto top = bottom + rows;
    if (rows > 1 && bottom->symbolType == bottomType) {
        const auto above = std::find_if_not(bottom + 1, top, isBig);
        return above == top ? 0 : static_cast<int>(above - bottom) - height;
    }
    const auto first = std::find_if(bottom + 1, top, isBig);
    return first == top ? kNoBigSymbol : static_cast<int>(first - bottom);
}

} // namespace

int bigSymbolRows(const ReelStrip& strip) {
    return strip.row().fourRowBigWild ? kFourRows : strip.rows();
}

bool detectInsertBigSymbol(const ReelStrip& strip, int index) {
    const int end = std::min(index + 2 * strip.rows() - 1, strip.size());
    for (int near = std::max(index - strip.rows(), 0); near < end; ++near) {
        if (strip[near].stripSymbolType == config().getBigSymbolType()) {
            return false;
        }
    }
    return true;
}

void randomInvalidBigSymbol(ReelStrip& strip, int count) {
    engine::log::debug("333randomInvalidBigSymbol");
    for (int placed = 0; placed < count; ++placed) {
        if (const auto start =
                drawFillerStart(strip, [&](int at) { return detectInsertBigSymbol(strip, at); })) {
            writeBigSymbol(strip, *start, bigSymbolRows(strip));
        }
    }
}

void coverValidBigSymbol(ReelStrip& strip) {
    int start = outcome().getCtrlBigSymLocalData(strip.reelIndex());
    // Where the big symbols' kind is the best pay symbol, a machine's rules may leave cells of it on a reel
    // that no drawn big symbol stands on. The stopped reel draws them as one big symbol from the lowest,
    // sticking out of the window where they touch its edge; the strip lands them so too, where each would
    // stand a whole big symbol from its cell with the cells above it landing over it.
    if (start == kNoBigSymbol && config().getBigSymbolType() == SYMBOL_SCORE_9) {
        start = getValidBigSymbolLcoal(strip);
    }
    if (start != kNoBigSymbol) {
        writeBigSymbol(strip, strip.resultIndex() + start,
                       strip.rows() - (strip.row().fourRowBigWild ? 1 : 0));
    }
}

void randomInvalidStackedColumnSymbol(ReelStrip& strip) {
    for (int stack = 0; stack < kStacks; ++stack) {
        if (const auto start = drawFillerStart(strip, [](int) { return true; })) {
            const SymbolInfoTag info =
                config().getSymbolTypeByEnumSymbolType(outcome().getStackedSymbolProb());
            for (int index = *start; index < *start + strip.rows(); ++index) {
                strip[index].symbolInfo = info;
            }
        }
    }
}

int getValidBigSymbolLcoal(const ReelStrip& strip) {
    return findBigSymbol(strip, config().getBigSymbolType(), bigSymbolRows(strip));
}

int getAdjustSymbolIdx(const ReelStrip& strip) {
    return findBigSymbol(strip, SYMBOL_SCORE_8, strip.rows());
}

} // namespace reels
