#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zezuzu/ZezUzuRules.h"

#include <cstdint>
#include <utility>

/// ZezUzu's rules in play: `ZezUzuRules` over the game's spin, and what the screen reads of the spin that
/// stopped. Its hooks hand the rules only what they read and write: the grid, the source to draw from and
/// the level table while the outcome is drawn; the grid, the effects and the wins when the reels stop. The
/// game prices the grid itself where the rules would have.
class GameModeZezUzu : public GameModeWith<ZezUzuRules, &ZezUzuRules::present> {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

private:
    /// The editions of the window and of its cells that the draw's hook left. While they stand, the grid
    /// is the one that it left, which the rules keep where it stands as priced.
    std::pair<std::uint64_t, std::uint64_t> m_drawnEditions{};
};
