#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/dedad/DedadRules.h"

#include <cstdint>
#include <utility>

/// Dedad's rules in play: `DedadRules` over the game's spin. The outcome control keeps the grid that the wave
/// pushes on, which tells the reels to run the follow-up as a move of the whole grid (only the first reel
/// spins).
class GameModeDedad : public GameModeWith<DedadRules> {
public:
    /// No move is counted, and nothing of another machine's grid is kept.
    GameModeDedad();

    /// Only the wave's follow-up is written before the game prices it.
    void operatNextSpinInfoBeforeLine() override;
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

private:
    /// The editions of the window and of its cells that the game priced, which a cell written since moves.
    std::pair<std::uint64_t, std::uint64_t> m_pricedEditions{};
    /// Those that the draw's hook left.
    std::pair<std::uint64_t, std::uint64_t> m_drawnEditions{};
};
