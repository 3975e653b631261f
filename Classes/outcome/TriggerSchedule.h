#pragma once

#include "lines/LineTypeTag.h"
#include "lines/ResultGrid.h"
#include "outcome/CycleSchedule.h"

#include <array>
#include <cstdint>
#include <vector>

/// Places scatters, or bonus symbols, on the spins that their schedule names: one anywhere, or two to five
/// on one pay line. It never covers a wild, a big symbol or the other kind of trigger.
class TriggerSchedule : public CycleSchedule {
public:
    static constexpr int kMostSymbols = 5;
    static constexpr std::size_t kRowSize = 1 + kMostSymbols;

    explicit TriggerSchedule(TAG_SYMBOL_TYPE symbol) : m_symbol(symbol) {}

    /// One spin's step.
    void probCtrl() {
        step([this](int count) { place(count); });
    }
    /// Writes nothing when there is no room.
    void place(int count) const;

    /// Empty for every reel.
    const std::vector<int>& allowedReels() const { return m_allowedReels; }
    /// Leaves out the reels that the machine lacks.
    void setAllowedReels(std::vector<int> reels);

private:
    /// A pay line with room for the symbols. The search looks at every line on every spin that places
    /// some, so a record holds its cells as bits.
    struct SpecialSymbolCtrl {
        const LineTypeTag* line = nullptr;
        int present = 0;
        unsigned candidateReels = 0; ///< A bit for each reel whose cell the symbol may cover.

        /// In reel order; none without a line.
        Cells candidates() const;
    };

    /// The window judged once for a search: for each reel, a bit for each row that shows the symbol, and one
    /// for each that it may cover.
    struct WindowRows {
        std::array<unsigned, kMaxReels> present{};
        std::array<unsigned, kMaxReels> room{};
    };

    /// For each cell of the window, a bit for each line through it, so that a search counts the lines' cells
    /// 64 lines at a time. Made again when the lines or the window change.
    struct LineIndex {
        int edition = -1;
        const LineTypeTag* lines = nullptr;
        std::size_t lineCount = 0;
        int reels = -1;
        int rows = -1;
        std::size_t words = 0;
        /// `words` words for each row of each reel, reel by reel.
        std::vector<std::uint64_t> through;
        /// The lines with a cell outside the window, which are judged one by one.
        std::vector<int> outside;

        const std::uint64_t* at(int reel, int row) const {
            return through.data() + (static_cast<std::size_t>(reel) * kMaxRows + row) * words;
        }
    };

    /// Whether the symbol may replace a cell of that type on that reel, when the machine's big symbol is
    /// `bigSymbol`.
    bool mayCover(TAG_SYMBOL_TYPE type, int reel, TAG_SYMBOL_TYPE bigSymbol) const {
        return mayCoverType(type, bigSymbol) && allowsReel(reel);
    }
    bool mayCoverType(TAG_SYMBOL_TYPE type, TAG_SYMBOL_TYPE bigSymbol) const;
    bool allowsReel(int reel) const;
    void placeOne() const;
    /// One line drawn uniformly from those, in the list's order, whose symbols and cells that it may cover
    /// reach `needed`; none, drawing nothing, when no line does.
    SpecialSymbolCtrl specialSymbolTrigger(int needed) const;
    /// The line's record, and how many cells it may cover.
    SpecialSymbolCtrl judge(const LineTypeTag& line, const WindowRows& window, int& candidates) const;
    const LineIndex& lineIndex(const std::vector<LineTypeTag>& lines, int edition) const;

    TAG_SYMBOL_TYPE m_symbol;
    std::vector<int> m_allowedReels;
    mutable LineIndex m_lineIndex;
    /// The lines that reach the count; kept for the next search.
    mutable std::vector<std::uint64_t> m_reached;
};
