#pragma once

#include "themes/link/LinkBigWildRules.h"
#include "themes/link/LinkRules.h"

#include <cstdint>
#include <vector>

/// The numbers in which the link machines with a free-spin big symbol differ.
struct LinkBigSymbolRow {
    LinkRow link;
    /// Outside free spins, runs of wilds are tall wilds; without, the draw's wilds stay as they are.
    bool tallWilds = true;
    LinkBigWildRow bigWilds{.shortest = 2, .reelRuns = ReelRuns::FromScattersAndBonus};
    /// Three to five neighbouring reels full of coins at a round's end win the Minor, Major or Grand.
    bool fullReelJackpot = false;
    /// A big scatter's three more free spins queue their banner (89), which tells the new count as it
    /// closes; otherwise the count is told at once.
    bool bigScatterBanner = true;
    /// Total bets below which a Major coin becomes a Mini, and a Grand coin is lowered (0: never).
    std::int64_t majorFrom = 0;
    std::int64_t grandFrom = 0;
};

/// The link round of the free-spin big symbol as each of its machines plays it: the big symbol takes the
/// middle reels in free spins, which keep no scatter and draw their values from the base game's row; the last
/// free spin may start a round, a losing one is given no consolation line, and a forced big win is built
/// through the big symbol.
inline constexpr LinkRow kBigSymbolLink{
    .freeSpinMiddleReel = false,
    .lastFreeSpinStartsRound = true,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::ThroughBigSymbol,
    .freeSpinValueRow = false,
    .freeSpinsClearScatters = true,
    .freeSpinBigSymbol = true,
};

/// That round where a round that a big coin started and planned above five ends in the Grand, and whose stops
/// queue no scatter copies.
constexpr LinkRow bigCoinGrandLink() {
    LinkRow row = kBigSymbolLink;
    row.grandAboveWithBigCoin = 5;
    row.scatterCopies = false;
    return row;
}
inline constexpr LinkRow kBigCoinGrandLink = bigCoinGrandLink();

/// The longest run of neighbouring reels that coins fill, and its first reel; 0 and 0 when none. With
/// `middleFull` the middle reels (1 to `reels` - 2) count as full, as under a big coin.
struct LinkFullReels {
    int count = 0;
    int first = 0;
};
LinkFullReels linkFullReels(const std::vector<specialSymbolRaseInfo>& coins, int rows, int reels,
                            bool middleFull);

/// The link round of the machines whose free spins show one big symbol over the middle reels
/// (RorovadArurozav, VuvedIveru, RuzeZirur): a big coin starts a round on its own with at least one small
/// coin and pays its multiple at the end; a big scatter adds three free spins; a forced big win is built
/// through the big symbol; outside free spins, runs of two wilds or more are tall wilds. The big symbol
/// itself is drawn by the outcome control (`LinkGame::bigSymbol`).
class LinkBigSymbolRules : public LinkRules {
public:
    /// Three more free spins from a big scatter.
    static constexpr auto kMoreFreeSpins = EFFECT_THEME_89;

    LinkBigSymbolRules(const LinkBigSymbolRow& row, LinkGame& game)
        : LinkRules(row.link, game), m_bigRow(row), m_bigWilds(row.bigWilds) {}

    /// The tall wilds of the stop last presented, for the screen.
    const std::vector<LinkBigWild>& bigWilds() const { return m_bigWilds.presented(); }
    /// The round was started by a big coin: it shows and pays the coin.
    bool bigCoinRound() const { return m_bigCoinRound; }
    int bigCoinMultiple() const { return m_bigCoinMultiple; }
    /// The longest run of neighbouring full reels of the round's coins (a big coin fills the middle ones).
    LinkFullReels fullReels() const {
        return linkFullReels(roundSpecials(), m_rows, m_reels, m_bigCoinRound);
    }
    bool bigScatterDrawn() const override { return m_bigScatterDrawn; }
    /// The big coin's multiple, and the full reels' jackpot of three reels or more.
    std::vector<LinkExtra> roundExtras() const override;

protected:
    void afterSpecials(Spin& spin, int specials) override;
    void afterPricing(Spin& spin) override;
    void stopping(Spin& spin) override;
    void present() override;
    int valueAtBet(int value, const Spin& spin) const override;

private:
    bool bigScatter(const Spin& spin) const {
        return spin.mode.inFreeSpins && game().bigSymbol() == SYMBOL_SCATTER;
    }
    void writeBigSymbol(Spin& spin) const;

    LinkBigSymbolRow m_bigRow;
    LinkBigWilds m_bigWilds;
    bool m_bigCoinRound = false;
    bool m_bigScatterDrawn = false;
    int m_bigCoinMultiple = 0;
    int m_rows = 0;
    int m_reels = 0;
};
