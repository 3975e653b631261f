// Each reel's anticipation, and the run length that follows from it.

#include "lines/GameLineLogic.h"
#include "lines/LinesThrough.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/DrawnSpin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr int kShiftedFirstReelLength = 6;

bool isReel(int reel) {
    return reel >= 0 && reel < kMaxReels;
}

/// For each reel, a bit for each row of the window that shows the symbol. Every line crosses the same
/// cells, so the grid is read once and the lines read bits.
class RowsShowing {
public:
    explicit RowsShowing(TAG_SYMBOL_TYPE symbol) {
        // Every cell of the window is the config's own, so it is read there, within the largest window.
        const Config& config = *Config::SharedConfig();
        const int reels = std::min(grid::reels(), kMaxReels);
        const int rows = std::min(grid::rows(), kMaxRows);
        for (int reel = 0; reel < reels; ++reel) {
            unsigned shown = 0;
            for (int row = 0; row < rows; ++row) {
                shown |= unsigned{config.symbolAt(row, reel) == symbol} << row;
            }
            m_rows[reel] = shown;
            m_reels |= unsigned{shown != 0} << reel;
        }
    }

    bool any() const { return m_reels != 0; }
    bool onReel(int reel) const { return isReel(reel) && m_rows[reel] != 0; }
    /// A bit for each row of `reel`, one of the window's, that shows the symbol.
    unsigned rowsOn(int reel) const { return m_rows[reel]; }
    /// A bit for each reel that shows the symbol.
    unsigned reels() const { return m_reels; }

    /// A bit for each of the first `reels` reels on which the line shows the symbol.
    unsigned hitsOn(const LineTypeTag& line, int reels) const {
        unsigned hits = 0;
        // Only the reels that show the symbol somewhere are looked at, most often one or two.
        const unsigned first = reels >= kMaxReels ? (1U << kMaxReels) - 1 : (1U << std::max(reels, 0)) - 1;
        for (unsigned left = m_reels & first; left != 0; left &= left - 1) {
            const int reel = std::countr_zero(left);
            const int row = line.rowOnReel[reel];
            const unsigned shown = row >= 0 && row < kMaxRows ? m_rows[reel] >> row & 1U : 0U;
            hits |= shown << reel;
        }
        return hits;
    }

private:
    std::array<unsigned, kMaxReels> m_rows{};
    unsigned m_reels = 0; ///< A bit for each reel that shows the symbol.
};

/// Marks a reel for a line's first or second symbol. A first one that comes too late to lead to three
/// raises no hope.
void markHit(ReelActionType& state, int earlierHits, bool tooLate) {
    if (state == REEL_SECOND_HIT || state == REEL_SPEED_UP) {
        return;
    }
    if (earlierHits == 0) {
        state = tooLate ? REEL_NORMAL : REEL_FIRST_HIT;
    } else if (earlierHits == 1) {
        state = REEL_SECOND_HIT;
    }
}

/// A set of lines, a bit each, of the first 128 lines.
struct LineSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    bool any() const { return (low | high) != 0; }
    LineSet operator&(const LineSet& other) const { return {low & other.low, high & other.high}; }
    LineSet operator|(const LineSet& other) const { return {low | other.low, high | other.high}; }
    LineSet operator~() const { return {~low, ~high}; }
};

constexpr std::size_t kLinesInSet = 128;

/// The lines through each cell, made again when the lines' edition is not the one they were made for.
void keepLinesThrough(LinesThrough::Cells& through, int& throughEdition, std::span<const LineTypeTag> lines,
                      int edition) {
    if (throughEdition != edition) {
        through = LinesThrough::cellsOf(lines);
        throughEdition = edition;
    }
}

/// Hands `visit` once each set of reels, of those in `reels`, on which some line of `lines` shows the
/// symbol and on no other of them, but the empty set: `onReel[r]` holds the lines that show it on reel r.
template <class Visit>
void forEachHitSet(const std::array<LineSet, kMaxReels>& onReel, unsigned reels, LineSet lines, unsigned hits,
                   const Visit& visit) {
    if (!lines.any()) {
        return;
    }
    if (reels == 0) {
        if (hits != 0) {
            visit(hits);
        }
        return;
    }
    const int reel = std::countr_zero(reels);
    const unsigned later = reels & (reels - 1);
    forEachHitSet(onReel, later, lines & onReel[reel], hits | 1U << reel, visit);
    forEachHitSet(onReel, later, lines & ~onReel[reel], hits, visit);
}

} // namespace

ReelActionType GameLineLogic::getReelActionInfo(int reel) const {
    return isReel(reel) ? m_arrReelActionType[reel] : REEL_NORMAL;
}

void GameLineLogic::changeReelActionInfo(int reel, ReelActionType state) {
    if (isReel(reel)) {
        m_arrReelActionType[reel] = state;
    }
}

int GameLineLogic::getReelActionLength(int reel) const {
    return isReel(reel) ? m_arrReelActionLength[reel] : 0;
}

void GameLineLogic::resetReelActions() {
    m_arrReelActionType.fill(REEL_NORMAL);
}

void GameLineLogic::markLine(unsigned hits, int reels, bool speedsUpLaterReels) {
    constexpr int kTooLateReel = 3;
    int seen = 0;
    for (int reel = 0; reel < reels - 1; ++reel) {
        if (!(hits >> reel & 1)) {
            continue;
        }
        markHit(m_arrReelActionType[reel], seen, reel == kTooLateReel);
        if (++seen == 2 && speedsUpLaterReels) {
            std::fill(m_arrReelActionType.begin() + reel + 1, m_arrReelActionType.begin() + reels,
                      REEL_SPEED_UP);
        }
    }
}

void GameLineLogic::markAllLines(TAG_SYMBOL_TYPE symbol) {
    const RowsShowing shown(symbol);
    if (!shown.any()) {
        return;
    }
    const int reels = grid::reels();
    // A line marks the reels by the reels on which it shows the symbol alone, and every mark only raises a
    // reel (from none to a first hit, a second hit and speeding up, the first hit never on the reel too
    // late for it), so that the marks are the same in any order and for one line of each such set of
    // reels as for all of them. The sets are read off the lines through each cell.
    if (m_vecLineType.size() > kLinesInSet) {
        for (const LineTypeTag& line : m_vecLineType) {
            if (const unsigned hits = shown.hitsOn(line, reels); hits != 0) {
                markLine(hits, reels, true);
            }
        }
        return;
    }
    keepLinesThrough(m_linesThrough, m_linesThroughEdition, m_vecLineType, m_linesEdition);
    const unsigned counted = reels >= kMaxReels ? (1U << kMaxReels) - 1 : (1U << std::max(reels, 0)) - 1;
    const unsigned showing = shown.reels() & counted;
    std::array<LineSet, kMaxReels> onReel{};
    for (unsigned left = showing; left != 0; left &= left - 1) {
        const int reel = std::countr_zero(left);
        for (unsigned rows = shown.rowsOn(reel) & ((1U << kMaxRows) - 1); rows != 0; rows &= rows - 1) {
            const auto& through = m_linesThrough[reel][std::countr_zero(rows)];
            onReel[reel] = onReel[reel] | LineSet{through[0], through[1]};
        }
    }
    const std::size_t count = m_vecLineType.size();
    const LineSet all{count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1,
                      count >= kLinesInSet ? ~std::uint64_t{0}
                      : count > 64         ? (std::uint64_t{1} << (count - 64)) - 1
                                           : 0};
    forEachHitSet(onReel, showing, all, 0, [&](unsigned hits) { markLine(hits, reels, true); });
}

void GameLineLogic::repeatScatterAction() {
    resetReelActions();
    markAllLines(SYMBOL_SCATTER);
}

void GameLineLogic::repeatSetBounsAction() {
    resetReelActions();
    markAllLines(SYMBOL_BONUS);
}

void GameLineLogic::repeatScatterAndBonusAction() {
    repeatScatterAction();
    markAllLines(SYMBOL_BONUS);
}

void GameLineLogic::repeatScatterActionByColLimt() {
    constexpr int kTooLateReel = 2;
    const std::vector<int>& scatterReels = DrawnSpin::current().getScatterShowCol();
    if (scatterReels.empty()) {
        return;
    }
    resetReelActions();
    const int lastReel = grid::reels() - 1;
    const int limit = std::min(scatterReels.back(), lastReel);
    // Most grids show no scatter on the reels that count, and then no line marks anything.
    const RowsShowing shown(SYMBOL_SCATTER);
    bool counts = false;
    for (int reel = 0; reel <= limit && !counts; ++reel) {
        counts = shown.onReel(reel);
    }
    if (!counts) {
        return;
    }
    const auto mark = [&](const LineTypeTag& line) {
        // Only the reels where the line shows a scatter, left to right.
        const unsigned hits = shown.hitsOn(line, limit + 1);
        int seen = 0;
        for (unsigned left = hits; left != 0; left &= left - 1) {
            const int reel = std::countr_zero(left);
            if (reel < limit) {
                markHit(m_arrReelActionType[reel], seen, reel == kTooLateReel);
            }
            if (++seen != 2) {
                continue;
            }
            for (int later = reel + 1; later <= lastReel; ++later) {
                if (later < lastReel || m_arrReelActionType[later - 1] == REEL_SPEED_UP) {
                    m_arrReelActionType[later] = REEL_SPEED_UP;
                }
            }
        }
    };
    if (m_vecLineType.size() > kLinesInSet) {
        for (const LineTypeTag& line : m_vecLineType) {
            mark(line);
        }
        return;
    }
    // Most lines show no scatter and mark nothing: only those through a scatter of the reels that count are
    // read, in their order, from the lines through each cell.
    keepLinesThrough(m_linesThrough, m_linesThroughEdition, m_vecLineType, m_linesEdition);
    LineSet through{};
    for (int reel = 0; reel <= limit && reel < kMaxReels; ++reel) {
        for (unsigned rows = shown.rowsOn(reel) & ((1U << kMaxRows) - 1); rows != 0; rows &= rows - 1) {
            const auto& cell = m_linesThrough[reel][std::countr_zero(rows)];
            through = through | LineSet{cell[0], cell[1]};
        }
    }
    const std::array<std::uint64_t, 2> words{through.low, through.high};
    for (std::size_t word = 0; word < words.size(); ++word) {
        for (std::uint64_t left = words[word]; left != 0; left &= left - 1) {
            mark(m_vecLineType[word * 64 + static_cast<std::size_t>(std::countr_zero(left))]);
        }
    }
}

void GameLineLogic::repeatRerEriBonusAction() {
    const RowsShowing shown(SYMBOL_SCATTER);
    unsigned hits = 0;
    for (const LineTypeTag& line : m_vecLineType) {
        hits |= shown.hitsOn(line, grid::reels());
    }
    for (int reel = 0; reel < kMaxReels; ++reel) {
        m_arrReelActionType[reel] = hits >> reel & 1 ? REEL_FIRST_HIT : REEL_NORMAL;
    }
}

void GameLineLogic::setRunLengths(int normal, int normalStep, int longest, int longStep) {
    const int reels = grid::reels();
    for (int reel = 0; reel < reels; ++reel) {
        if (m_arrReelActionType[reel] == REEL_SPEED_UP) {
            m_arrReelActionLength[reel] = longest - longStep * (reels - 1 - reel);
        } else if (m_arrReelActionType[reel] != REEL_SPEED_UP_HIT) {
            m_arrReelActionLength[reel] = normal + normalStep * reel;
        }
    }
}

void GameLineLogic::setReelLenght() {
    const Config& config = *Config::SharedConfig();
    const int normal = config.getNormalRunTimes();
    setRunLengths(normal, config.getNormalRunIntervalReel(), config.getMaxEffectRunTimes(),
                  config.getEffectRunIntervalReel());

    // The three middle reels carry one big symbol between them, so they run and stop as one.
    if (spin::slotMode() == MODE_CHANGE_TO_BIG_SYMBOL ||
        DataCenter::SharedDataCenter()->getCurrIsLightningLockLevelFs()) {
        m_arrReelActionLength[0] = normal + 1;
        for (const int reel : {1, 2, 3}) {
            m_arrReelActionLength[reel] = normal + 2;
            m_arrReelActionType[reel] = REEL_NORMAL;
        }
        if (m_arrReelActionType[4] == REEL_SPEED_UP || checkBounsGameEffect() || checkFreeSpinEffect()) {
            m_arrReelActionType[3] = REEL_SECOND_HIT;
        }
    }
    if (spin::slotMode() == MODE_MOVE_ALL_SYMBOL && DrawnSpin::current().hasValidSymbolInfo()) {
        m_arrReelActionLength[0] = kShiftedFirstReelLength;
    }
}

void GameLineLogic::setReelLenght(int baseLength) {
    setRunLengths(baseLength + 2, 1, baseLength + 14, 3);
}

void GameLineLogic::changeReelLengthSameLastReel(int reel) {
    if (reel > 0 && isReel(reel)) {
        m_arrReelActionLength[reel] = m_arrReelActionLength[reel - 1] + reel;
    }
}
