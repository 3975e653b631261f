#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zazaro/ZazaroRules.h"

#include <string_view>
#include <vector>

/// Zazaro's rules in play. As each spin is drawn, its bonus cells, the cells that turn wild and the window
/// searched go into the game's cell lists, where the screen reads them while the magnifier plays. This
/// machine's lists hold the reel in `x` and the row in `y`: they are turned here, as they are stored, and by
/// `readCells` as they are read.
class GameModeZazaro : public GameModeWith<ZazaroRules> {
public:
    static constexpr std::string_view kBonusSymbolPos = "bonusSymbolPos";
    static constexpr std::string_view kChangeSymbolPos = "changeSymbolPos";
    static constexpr std::string_view kMagnifierPos = "magnifierPos";

    void operatNextSpinInfo() override;

    /// A stored list, as the usual cells (row in `x`, reel in `y`).
    static std::vector<MatrixPos> readCells(std::string_view key);
    /// The other way round: reel in `x`, row in `y`.
    static std::vector<MatrixPos> turned(const std::vector<MatrixPos>& cells);
};
