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

/// The rows of the result that the reel shows: the grid above a short reel holds leftovers.
int resultRows(const ReelStrip& strip) {
    return std::clamp(config().getReelSymbolNum(strip.reelIndex()), 1, strip.rows());
}

int findBigSymbol(const ReelStrip& strip, TAG_SYMBOL_TYPE bottomType, int height) {
    const auto bottom = strip.validSymbolCells.begin();
    const std::array<bool, kMaxRows> lone = loneBigKindRows(strip);
    const auto isBig = [&](const ValidSymbolTag& cell) {
        return cell.symbolType == config().getBigSymbolType() &&
               !lone[static_cast<std::size_t>(&cell - &*bottom)];
    };
    const int rows = resultRows(strip);
    const auto top = bottom + rows;
    if (rows > 1 && bottom->symbolType == bottomType && !lone[0]) {
        const auto above = std::find_if_not(bottom + 1, top, isBig);
        return above == top ? 0 : static_cast<int>(above - bottom) - height;
    }
    const auto first = std::find_if(bottom + 1, top, isBig);
    return first == top ? kNoBigSymbol : static_cast<int>(first - bottom);
}

} // namespace

std::array<bool, kMaxRows> loneBigKindRows(const ReelStrip& strip) {
    std::array<bool, kMaxRows> lone{};
    // Only where the best symbol is the big one: elsewhere a big pay symbol stands for something else.
    const TAG_SYMBOL_TYPE big = config().getBigSymbolType();
    if (!isMode(MODE_BIG_SYMBOL, MODE_SQUARE_SYMBOL, MODE_CHANGE_TO_WILD) || !isPaySymbol(big)) {
        return lone;
    }
    const int rows = resultRows(strip);
    const bool placed = outcome().getCtrlBigSymLocalData(strip.reelIndex()) != kNoBigSymbol;
    const auto holdsBig = [&](int row) {
        return strip.validSymbolCells[static_cast<std::size_t>(row)].symbolType == big;
    };
    for (int low = 0; low < rows; ++low) {
        if (!holdsBig(low)) {
            continue;
        }
        int high = low;
        while (high + 1 < rows && holdsBig(high + 1)) {
            ++high;
        }
        const bool whole = high - low + 1 >= std::min(bigSymbolRows(strip), rows);
        const bool cutByEdge = low == 0 || high == rows - 1;
        if (!whole && !(placed && cutByEdge)) {
            std::fill(lone.begin() + low, lone.begin() + high + 1, true);
        }
        low = high;
    }
    return lone;
}

void markLoneBigKind(ReelStrip& strip) {
    const std::array<bool, kMaxRows> lone = loneBigKindRows(strip);
    for (int row = 0; row < strip.rows(); ++row) {
        if (lone[static_cast<std::size_t>(row)]) {
            reelSymbolInfoTag& cell = strip[strip.resultIndex() + row];
            cell.symbolInfo = symbolInfo(config().getBigSymbolType(), themed(art::kLoneBestSymbol));
            cell.loneBigKind = true;
        }
    }
}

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
    // that no drawn big symbol stands on. A run of them as tall as the reel lands as the one big symbol that
    // the stopped reel draws; a shorter one stands in cells of their own (`loneBigKindRows`).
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
