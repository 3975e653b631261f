#pragma once

#include "themes/link/LinkRules.h"

#include <array>
#include <optional>
#include <vector>

/// VevivOzovivezu's numbers on the link round: coins worth 1 to 6 times the bet or a jackpot, six to start
/// three respins; free spins draw at least three coins a spin, and land three on a spin outside a round; a
/// forced big win is taken by the next spin outside a round, which lands six to eight coins unless its
/// scatters win five free spins, whose cap of two coins holds over them, and the round it starts plays on as
/// any other, but for a total of twelve to fourteen coins where the big win is still owed at its first
/// respin; scatters make way for the coins of a respin; its scatters' copies are laid as they land.
inline constexpr LinkRow kVevivOzovivezuLink{
    .freeSpinMiddleReel = false,
    .forcedBigWin = LinkRow::ForcedBigWin::ScriptedRound,
    .freeSpinValueRow = false,
    .freeSpinsHoldOffForcedRound = true,
    .scatterCopies = false,
    .freeSpinLeastSpecials = 3,
    .scriptedMini = false,
    .scriptedRoundTakenAtStart = true,
    .scriptedStartSpread = 3,
    .scriptedTotalFrom = 12,
    .freeSpinsLandRows = true,
    .scattersGiveWay = LinkRow::ScattersGiveWay::OnRespins,
};

/// VevivOzovivezu's rules: the link round, whose fifteen coins (a full window) win the grand reward on top;
/// the choice between five free spins and a round when the scatters win free spins; and in free spins, whole
/// reels without a scatter or bonus turned wild after the stop.
class VevivOzovivezuRules : public LinkRules {
public:
    /// The choice between free spins and a round; in free spins, the scatters' show.
    static constexpr auto kChoice = EFFECT_THEME_88;
    /// Whole reels turn wild.
    static constexpr auto kWildColumns = EFFECT_THEME_104;
    static constexpr int kOfferedFreeSpins = 5;
    /// A round of this many coins wins the grand reward.
    static constexpr int kGrandRewardFrom = 15;
    /// The grand reward's multiples of the bet by the index drawn from "random_fulllightingreward_prob"; the
    /// last is the Grand's pool.
    static constexpr std::array<int, 8> kGrandRewards{30, 40, 50, 60, 70, 80, 100, 0};

    explicit VevivOzovivezuRules(LinkGame& game) : LinkRules(kVevivOzovivezuLink, game) {}

    /// The reels turned wild on the stop last presented, the last chosen first.
    const std::vector<int>& wildColumns() const { return m_presentedColumns; }
    /// The reels that the spin being drawn turns wild at its stop.
    const std::vector<int>& comingWildColumns() const { return m_columns; }
    /// The free spins the choice offers on the stop last presented; 0 when it offers none.
    int offeredFreeSpins() const { return m_offer; }
    /// The grand reward of the round that has ended, when it won one.
    std::vector<LinkExtra> roundExtras() const override;

protected:
    void afterSpecials(Spin& spin, int specials) override;
    void stopping(Spin& spin) override;
    void queueScatterShow(Spin& spin) override;
    void afterLocking(Spin& spin) override;
    void present() override;
    /// Its Grand is not planned: the full window wins the grand reward.
    bool endsInGrand(int /*total*/) const override { return false; }

private:
    std::vector<int> m_columns;
    std::vector<int> m_presentedColumns;
    int m_offer = 0;
    /// The grand reward drawn for the running round, when it has fifteen coins.
    std::optional<LinkExtra> m_grandReward;
};
