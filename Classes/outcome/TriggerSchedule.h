#pragma once

#include "lines/LineTypeTag.h"
#include "lines/ResultGrid.h"
#include "outcome/CycleSchedule.h"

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

    /// Whether the symbol may replace a cell of that type on that reel, when the machine's big symbol is
    /// `bigSymbol`.
    bool mayCover(TAG_SYMBOL_TYPE type, int reel, TAG_SYMBOL_TYPE bigSymbol) const;
    void placeOne() const;
    std::vector<SpecialSymbolCtrl> specialSymbolTrigger(int needed) const;

    TAG_SYMBOL_TYPE m_symbol;
    std::vector<int> m_allowedReels;
};
