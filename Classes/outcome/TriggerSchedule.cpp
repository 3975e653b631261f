/*
 * Writes a wanted number of one trigger symbol onto the grid. A single one goes to a cell found by
 * random tries. For more, the window is reduced to row masks, the lines with enough cells that
 * show the symbol or may take it are found 64 at a time, one of them is drawn evenly, and its free
 * cells go to `placement::scatterOver`. The line index and the set of reached lines are members
 * rewritten by const methods, so two calls on one object must not overlap.
 */
#include "outcome/TriggerSchedule.h"

#include "engine/core/Log.h"
#include "lines/GameLineLogic.h"
#include "outcome/Placement.h"
#include "state/Config.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int kSingleAttempts = 100;
constexpr int kTriggerCount = 3;

} // namespace

void TriggerSchedule::setAllowedReels(std::vector<int> reels) {
    // `placeOne` uses a pick from this list as a grid reel, so reels that the grid lacks are
    // dropped. The test uses the grid's size at the time of this call.
    m_allowedReels = lists::keepIf(std::move(reels), [](int reel) { return grid::contains({0, reel}); });
}

bool TriggerSchedule::mayCoverType(TAG_SYMBOL_TYPE type, TAG_SYMBOL_TYPE bigSymbol) const {
    // A scatter spares bonus symbols; any other trigger spares scatters. The symbol itself is not
    // excluded here, so `specialSymbolTrigger` tests for it first.
    const TAG_SYMBOL_TYPE otherTrigger = m_symbol == SYMBOL_SCATTER ? SYMBOL_BONUS : SYMBOL_SCATTER;
    return type != otherTrigger && type != SYMBOL_WILD && type != bigSymbol;
}

bool TriggerSchedule::allowsReel(int reel) const {
    // An empty list sets no limit.
    return m_allowedReels.empty() || lists::contains(m_allowedReels, reel);
}

void TriggerSchedule::placeOne() const {
    for (int attempt = 0; attempt < kSingleAttempts; ++attempt) {
        // Each attempt draws both anew, the row before the reel; a scripted source depends on that
        // order.
        const int row = Draw::below(grid::rows());
        const int reel = m_allowedReels.empty() ? Draw::below(grid::reels()) : Draw::pick(m_allowedReels);
        // A reel may be shorter than the window, and a row past its end just uses up an attempt.
        // When all attempts fail, nothing is placed.
        if (row < grid::rowsOn(reel) &&
            mayCover(grid::at({row, reel}), reel, Config::SharedConfig()->getBigSymbolType())) {
            return grid::put({row, reel}, m_symbol);
        }
    }
}

Cells TriggerSchedule::SpecialSymbolCtrl::candidates() const {
    Cells cells;
    cells.reserve(kMaxReels);
    // Without a line the list stays empty. The cells come in reel order, which `place` relies on
    // when it cuts the list.
    for (int reel = 0; line != nullptr && reel < kMaxReels; ++reel) {
        if (candidateReels >> reel & 1) {
            cells.push_back({line->rowOnReel[reel], reel});
        }
    }
    return cells;
}

// Sorts the line's cells into those that show the symbol, counted in `present`, and those that may
// take it, one bit a reel. The result points at `line`, so it holds only while the line list
// stands unchanged.
TriggerSchedule::SpecialSymbolCtrl TriggerSchedule::judge(const LineTypeTag& line, const WindowRows& window,
                                                          int& candidates) const {
    const int reels = grid::reels();
    const int rows = std::min(grid::rows(), kMaxRows);
    SpecialSymbolCtrl room{&line};
    candidates = 0;
    for (int reel = 0; reel < reels; ++reel) {
        const int row = line.rowOnReel[reel];
        if (reel >= kMaxReels || row < 0 || row >= rows) {
            // Outside the window: judged as the grid reads it there.
            const TAG_SYMBOL_TYPE type = grid::at({row, reel});
            if (type == m_symbol) {
                ++room.present;
            } else if (mayCover(type, reel, Config::SharedConfig()->getBigSymbolType())) {
                room.candidateReels |= 1U << reel;
                ++candidates;
            }
            continue;
        }
        const unsigned bit = 1U << row;
        if ((window.present[reel] & bit) != 0) {
            ++room.present;
        } else if ((window.room[reel] & bit) != 0) {
            room.candidateReels |= 1U << reel;
            ++candidates;
        }
    }
    return room;
}

const TriggerSchedule::LineIndex& TriggerSchedule::lineIndex(const std::vector<LineTypeTag>& lines,
                                                             int edition) const {
    const int reels = grid::reels();
    const int rows = std::min(grid::rows(), kMaxRows);
    LineIndex& index = m_lineIndex;
    // The index depends on the lines and the window's size, not on what the cells show, so it
    // outlives a spin. Address and length alone would not do: a list refilled in place can keep
    // both.
    if (index.edition == edition && index.lines == lines.data() && index.lineCount == lines.size() &&
        index.reels == reels && index.rows == rows) {
        return index;
    }
    index.edition = edition;
    index.lines = lines.data();
    index.lineCount = lines.size();
    index.reels = reels;
    index.rows = rows;
    // One bit a line, rounded up: 70 lines take 2 words.
    index.words = (lines.size() + 63) / 64;
    index.through.assign(static_cast<std::size_t>(kMaxReels) * kMaxRows * index.words, 0);
    index.outside.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineTypeTag& line = lines[i];
        const bool inside = std::all_of(line.rowOnReel.begin(), line.rowOnReel.begin() + reels,
                                        [rows](int row) { return row >= 0 && row < rows; });
        // A row outside would set bits that belong to another cell, or to none, so such a line is
        // left to `judge`.
        if (!inside) {
            index.outside.push_back(static_cast<int>(i));
            continue;
        }
        for (int reel = 0; reel < reels; ++reel) {
            const std::size_t at =
                (static_cast<std::size_t>(reel) * kMaxRows + line.rowOnReel[reel]) * index.words;
            index.through[at + i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
    return index;
}

TriggerSchedule::SpecialSymbolCtrl TriggerSchedule::specialSymbolTrigger(int needed) const {
    const int reels = grid::reels();
    const int rows = std::min(grid::rows(), kMaxRows);
    const TAG_SYMBOL_TYPE bigSymbol = Config::SharedConfig()->getBigSymbolType();
    // The lines share their cells, so each cell of the window is judged once, read where the game holds it
    // (every cell of these reels and rows lies in the window), and a reel is allowed or not for all its rows.
    const Config& config = *Config::SharedConfig();
    WindowRows window;
    for (int reel = 0; reel < reels && reel < kMaxReels; ++reel) {
        const bool allowed = allowsReel(reel);
        for (int row = 0; row < rows; ++row) {
            const TAG_SYMBOL_TYPE type = config.symbolAt(row, reel);
            // A symbol already there counts even on a reel that is not allowed; the limit concerns
            // new ones only.
            if (type == m_symbol) {
                window.present[reel] |= 1U << row;
            } else if (allowed && mayCoverType(type, bigSymbol)) {
                window.room[reel] |= 1U << row;
            }
        }
    }

    const GameLineLogic& logic = *GameLineLogic::SharedLineInfo();
    const std::vector<LineTypeTag>& lines = logic.getLineType();
    const LineIndex& index = lineIndex(lines, logic.linesEdition());
    // Each line's count of cells that show the symbol or may take it, summed reel by reel into three bits
    // a line; a window has at most six reels.
    m_reached.assign(index.words, 0);
    int reachedCount = 0;
    for (std::size_t word = 0; word < index.words; ++word) {
        std::uint64_t ones = 0;
        std::uint64_t twos = 0;
        std::uint64_t fours = 0;
        for (int reel = 0; reel < reels; ++reel) {
            std::uint64_t counted = 0;
            // A line has one row on a reel, so it is counted at most once here. With rows 1 and 2
            // open the mask is 6: row 1 is read, `open &= open - 1` leaves 4, then row 2 is read.
            for (unsigned open = window.present[reel] | window.room[reel]; open != 0; open &= open - 1) {
                counted |= index.at(reel, std::countr_zero(open))[word];
            }
            // Adds one to the sum of each line in `counted`, 64 lines at once. A line's fourth
            // open cell finds ones and twos set, clears both and sets fours. Each carry must be
            // taken before `^=` changes its digit.
            const std::uint64_t carry = ones & counted;
            ones ^= counted;
            const std::uint64_t carryTwo = twos & carry;
            twos ^= carry;
            fours |= carryTwo;
        }
        std::uint64_t reached = 0;
        // Gathers the lines whose sum equals one of the values from `needed` to 7. A sum of 5
        // matches at value 5, with ones and fours set and twos clear.
        for (int value = std::max(needed, 0); value <= 7; ++value) {
            reached |= (value & 1 ? ones : ~ones) & (value & 2 ? twos : ~twos) & (value & 4 ? fours : ~fours);
        }
        // Only the lines judged by their bits: none past the list's end, none with a cell outside.
        std::uint64_t counts = ~std::uint64_t{0};
        // With 70 lines only the low 6 bits of the last word stand for lines. The others have sum
        // 0, which would pass if `needed` were 0.
        if (word + 1 == index.words && lines.size() % 64 != 0) {
            counts = (std::uint64_t{1} << (lines.size() % 64)) - 1;
        }
        m_reached[word] = reached & counts;
    }
    for (int outside : index.outside) {
        const std::uint64_t bit = std::uint64_t{1} << (outside % 64);
        // The index holds no bits for these lines, so their sums above mean nothing and `judge`
        // decides instead.
        m_reached[outside / 64] &= ~bit;
        int candidates = 0;
        const SpecialSymbolCtrl room = judge(lines[outside], window, candidates);
        if (room.present + candidates >= needed) {
            m_reached[outside / 64] |= bit;
        }
    }
    for (std::uint64_t word : m_reached) {
        reachedCount += std::popcount(word);
    }
    // The empty result has no line, so its `candidates` are empty too, and no draw is spent.
    if (reachedCount == 0) {
        return {};
    }

    // One draw picks evenly among the reached lines, counted in list order. If the first word has
    // 5 and the draw is 6, that word is skipped and 1 is left for the next.
    int chosen = Draw::below(reachedCount);
    for (std::size_t word = 0; word < m_reached.size(); ++word) {
        const int here = std::popcount(m_reached[word]);
        if (chosen >= here) {
            chosen -= here;
            continue;
        }
        std::uint64_t bits = m_reached[word];
        // Each turn clears the lowest set bit, so the lowest one left is the chosen line.
        for (; chosen > 0; --chosen) {
            bits &= bits - 1;
        }
        int candidates = 0;
        return judge(lines[word * 64 + std::countr_zero(bits)], window, candidates);
    }
    return {};
}

void TriggerSchedule::place(int count) const {
    if (count == 1) {
        return placeOne();
    }

    // A pair is a near miss, so its line too must have room for the three that would trigger.
    const SpecialSymbolCtrl line = specialSymbolTrigger(std::max(count, kTriggerCount));
    Cells candidates = line.candidates();
    if (count < kTriggerCount) {
        // Symbols already on the line count towards the pair: with one present, one more is asked
        // for.
        return placement::scatterOver(candidates, m_symbol, count - line.present);
    }
    // From three on, the free cells alone must number `count`, without the symbols already on the
    // line.
    if (lists::count(candidates) < count) {
        if (m_symbol == SYMBOL_SCATTER && count == kTriggerCount) {
            engine::log::debug("can't Trigger Line!!!!!");
        }
        return;
    }
    if (m_symbol == SYMBOL_BONUS && count == kMostSymbols) {
        // The test above leaves at least `count` cells, so this only cuts, dropping those on the
        // last reels.
        candidates.resize(count);
    }
    placement::scatterOver(candidates, m_symbol, count);
}
