#pragma once

#include "themes/link/LinkRules.h"
#include "themes/vuzid/VuzidBlockRules.h"

#include <vector>

/// One vertical run of cells in a reel that free spins turn wild.
struct FsChangeBigWildInfo {
    /// From the lowest row up.
    std::vector<MatrixPos> cells;
    int cellNum = 0;
    MatrixPos startPos;

    bool operator==(const FsChangeBigWildInfo&) const = default;
};

/// Vuzid's numbers on the link round: every special is worth the bet once and draws no value (its block
/// gives the value), six start a round unless the scatters' choice comes first, free spins draw their count
/// from the base game's row and land no special, and a round planned no larger than its start lands no more;
/// scatters make way for the specials of a round's spins. The vault has no Grand round and no round for a
/// forced big win.
inline constexpr LinkRow kVuzidLink{
    .grandAbove = 15,
    .freeSpinMiddleReel = false,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::OnTheGrid,
    .freeSpinCountRows = false,
    .scatterBar = false,
    .freeSpinScatterAdds = true,
    .specialsInFreeSpins = false,
    .fewSpecialsWithFreeSpins = false,
    .scattersHoldOffRound = true,
    .spentPlanLandsNone = true,
    .scatterCopies = false,
    .specialValuesDrawn = false,
    .scattersGiveWay = LinkRow::ScattersGiveWay::OnRoundSpins,
};

/// Vuzid's rules: the link round, whose locked specials merge into the vault's blocks on every stop; the
/// choice between five free spins and a round when the scatters land; and in free spins, short runs of
/// wilds down a reel.
class VuzidRules : public LinkRules {
public:
    /// The choice between free spins and a round.
    static constexpr auto kChoice = EFFECT_THEME_88;
    /// Scatters in free spins add free spins.
    static constexpr auto kMoreFreeSpins = kFreeSpinsAdded;
    /// The free spins that the choice offers.
    static constexpr int kOfferedFreeSpins = 5;

    explicit VuzidRules(LinkGame& game) : LinkRules(kVuzidLink, game) {}

    // What the last stop left for the screen; the next spin's draw keeps it, and its stop replaces it.

    /// The blocks of the round's locked specials, by key, with their values; none outside a round.
    const VaultBlocks& blocks() const { return m_blocks; }
    /// Those the screen draws anew on that stop.
    const std::vector<ValidMatrixInfo>& blocksToDraw() const { return m_toDraw; }
    /// The free spins the choice offers on that stop; 0 when it offers none.
    int offeredFreeSpins() const { return m_offer; }
    /// The wild runs of the last free spin drawn.
    const std::vector<FsChangeBigWildInfo>& wildRuns() const { return m_wildRuns; }

    /// What the round's blocks pay, in their order: each its multiple of the bet, a jackpot block its
    /// tier's pool, which starts again.
    struct Payout {
        std::vector<ValidMatrixInfo> blocks;
        std::vector<std::int64_t> amounts;
        std::int64_t total = 0;
    };
    Payout payout(LinkGame& game) const;
    /// What the blocks of the last stop will pay at the bet, their jackpots aside, which stay in their pools
    /// until the doors open: the coins on show that a round ended before its doors would lose.
    std::int64_t blocksOnShow() const;

protected:
    void afterSpecials(Spin& spin, int specials) override;
    void queueScatterShow(Spin& spin) override;
    void afterLocking(Spin& spin) override;
    std::int64_t roundWorth() override;

private:
    void drawBlocks(Spin& spin);
    void unlitOlderSpecials(Spin& spin);
    void makeWildRuns(Spin& spin);
    std::vector<FsChangeBigWildInfo> candidates(const Spin& spin) const;

    /// The blocks that the spin in hand cut and valued as it was drawn; its stop hands them to the screen.
    VaultBlocks m_drawnBlocks;
    VaultBlocks m_blocks;
    VaultBlocks m_lastBlocks;
    std::vector<ValidMatrixInfo> m_toDraw;
    int m_offer = 0;
    std::vector<FsChangeBigWildInfo> m_wildRuns;
};
