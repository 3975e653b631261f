#pragma once

#include "themes/link/LinkRules.h"

#include <optional>
#include <vector>

/// ZiDozez's numbers on the link round: in free spins its counts come from the free spins' own rows and its
/// values from the base game's, no scatter stays, and a round may start on the last free spin.
inline constexpr LinkRow kZiDozezLink{
    .freeSpinMiddleReel = false,
    .lastFreeSpinStartsRound = true,
    .freeSpinConsolation = false,
    .forcedBigWin = LinkRow::ForcedBigWin::OwnRules,
    .freeSpinValueRow = false,
    .freeSpinsClearScatters = true,
};

/// The big symbol that the outcome control chose for a free spin, over the three middle reels.
struct ZiDozezBigSymbol {
    TAG_SYMBOL_TYPE type = SYMBOL_NONE;
    /// Of the big special (type 20): the multiple of the total bet it pays. The last one drawn.
    int multiple = 0;
};

/// How ZiDozez gives a big win that the outcome control owes: on two free spins, two to four from the end,
/// it forces the big symbol, first a big scatter, then a big special.
struct ZiDozezBigWinPlan {
    /// The counts of free spins left at which a big symbol is forced.
    std::vector<int> at;
    bool scatterDone = false;
    bool specialDone = false;

    /// A fresh plan: two different counts, each 2, 3 or 4.
    void arm(engine::Random& random);
    /// The big symbol to force on a free spin with `left` to play, whose drawn one is `drawn`; none when the
    /// plan holds nothing for that spin. A bonus that is forced becomes the big special, but on the last free
    /// spin.
    std::optional<TAG_SYMBOL_TYPE> force(int left, TAG_SYMBOL_TYPE drawn);
};

/// ZiDozez's rules: the link round, and in free spins the three middle reels held under the free spin's big
/// symbol. A big special there starts a round with any number of coins and pays its multiple with it; a big
/// scatter adds three free spins; the last free spin of a round that has won nothing gets the big symbol on
/// the first reel too.
class ZiDozezRules : public LinkRules {
public:
    static constexpr auto kStackedWilds = EFFECT_THEME_103;
    /// The extra free spins of a big scatter.
    static constexpr int kBigScatterSpins = 3;

    explicit ZiDozezRules(LinkGame& game) : LinkRules(kZiDozezLink, game) {}

    void drawn(Spin& spin) override;

    /// The big symbol of the spin to be drawn, from the outcome control.
    void setBigSymbol(ZiDozezBigSymbol symbol) { m_bigSymbol = symbol; }
    const ZiDozezBigSymbol& bigSymbol() const { return m_bigSymbol; }
    /// The spin in play is a free spin whose big symbol is the big special.
    bool bigSpecial() const { return m_bigSpecial; }
    /// The running or last round was started with the big special, which it pays: the screen shows it.
    bool roundHasBigSpecial() const { return m_roundBigSpecial; }
    ZiDozezBigWinPlan& bigWinPlan() { return m_bigWinPlan; }
    /// The big special's multiple, when the round has it.
    std::vector<LinkExtra> roundExtras() const override;

    /// The big special's cell, at the foot of the first middle reel.
    static constexpr MatrixPos kBigSpecialCell{.x = 0, .y = 1};

protected:
    bool starts(int specials) const override;
    bool endsInGrand(int total) const override;
    std::vector<MatrixPos> heldCells(const Spin& spin) const override;
    void afterSpecials(Spin& spin, int specials) override;
    void stopping(Spin& spin) override;
    void afterLocking(Spin& spin) override;

private:
    bool freeWith(const Spin& spin, TAG_SYMBOL_TYPE type) const {
        return spin.mode.inFreeSpins && m_bigSymbol.type == type;
    }

    ZiDozezBigSymbol m_bigSymbol;
    ZiDozezBigWinPlan m_bigWinPlan;
    bool m_bigSpecial = false;
    bool m_roundBigSpecial = false;
    int m_roundMultiple = 0;
};
