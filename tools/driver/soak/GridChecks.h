// What the reels and the pay lines owe the result grid. Each check gives what is wrong, or nothing.
#pragma once

#include "state/MatrixPos.h"
#include "tables/SymbolType.h"

#include <array>
#include <optional>
#include <string>

class GameMainLayer;

/// The result grid at the moment that it was priced, with the cells that the stopped reels must show.
class PricedGrid {
public:
    /// Reads the grid in play, and the effects that are queued for it. A spin that the last one left due as a
    /// reward spin is one though its count has run out: the last of a run starts with none left.
    PricedGrid(GameMainLayer& screen, bool isRewardSpin);

    /// Prices the grid from the pay table alone. Call it at once.
    std::optional<std::string> checkLineWin(std::int64_t paid) const;
    /// Call it when the reels have drawn their stopped cells, and for a grid that awaits gifted wilds, once
    /// the effect that lays them has played.
    std::optional<std::string> checkReels(const GameMainLayer& screen) const;
    /// Whether the grid holds the wilds of a present that an effect still has to lay over the reels.
    bool awaitsGiftedWilds() const { return m_awaitsGiftedWilds; }

private:
    std::int64_t priceLine(int lineIndex, const std::vector<MatrixPos>& cells) const;
    int multiplierOf(int lineIndex, const std::vector<MatrixPos>& cells) const;
    TAG_SYMBOL_TYPE at(const MatrixPos& cell) const;
    std::string text() const;

    std::array<std::array<TAG_SYMBOL_TYPE, kMaxRows>, kMaxReels> m_symbols{};
    bool m_hasOwnRules = false;
    bool m_paysByPlainLines = true;
    bool m_featureBringsWilds = false; ///< They are shown by a set piece, over what the reels stopped on.
    bool m_featureSwapsSymbols = false;
    bool m_awaitsGiftedWilds = false;
};
