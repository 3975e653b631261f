#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// Vovaro's rules, for the 3-4-3-4-3 window. Reels 1 and 3 can stand a big symbol the height of the reel,
/// which each spin may make the special one (wild type 1) or a plain big wild (0); the type stays until a
/// draw changes it. A special one that lands whole scatters small wilds over ordinary cells when the reels
/// stop (87); when both reels have one, only reel 3's counts. In free spins no drawn wild stays, and a drawn
/// reel may become a whole wild column. A grid that earns the bonus game offers a choice instead (88): free
/// spins, 5 or 8, or the bonus game; the next spin waits for the answer.
class VovaroRules : public SpinRules {
public:
    static constexpr auto kSmallWilds = EFFECT_THEME_87;
    static constexpr auto kChoice = EFFECT_THEME_88;
    static constexpr int kPlainBigWild = 0;
    static constexpr int kSpecialBigSymbol = 1;
    /// A reel's big symbol that does not start at the bottom row, or is none.
    static constexpr int kNotWhole = -1;
    static constexpr std::array kOfferedSpins{5, 8, 5};

    /// Where each reel's big symbol starts, read before `drawn`: 0 for one that fills the reel.
    void setBigSymbolStarts(const std::vector<int>& starts) { m_bigStarts = starts; }

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    int wildType(int reel) const;
    void setWildType(int reel, int type);

    // What `drawn` decided for the reels, for the game to hand to them.

    /// In free spins: reels 1 and 3 stand no big symbol of the draw.
    bool bigSymbolsCleared() const { return m_bigSymbolsCleared; }
    /// In free spins: the reel made a whole wild column.
    std::optional<int> fullWildReel() const { return m_fullWildReel; }

    /// The choice of the spin that stopped is waiting for the player.
    bool choicePending() const { return m_choicePending; }
    void answerChoice() { m_choicePending = false; }

    /// Keeps the spin's small wilds for the screen, which reads them while the effects play.
    void present() { m_presentedWilds = m_smallWilds; }

    // The spin that stopped, for the screen.

    bool oneColFullWild() const { return m_oneColFullWild; }
    void setOneColFullWild(bool whole) { m_oneColFullWild = whole; }
    bool threeColFullWild() const { return m_threeColFullWild; }
    void setThreeColFullWild(bool whole) { m_threeColFullWild = whole; }
    const std::vector<MatrixPos>& changeWildStore() const { return m_presentedWilds; }
    void setChangeWildStore(std::vector<MatrixPos> cells) { m_presentedWilds = std::move(cells); }
    int nextFreeSpinTime() const { return m_nextFreeSpinTime; }
    void setNextFreeSpinTime(int spins) { m_nextFreeSpinTime = spins; }

private:
    void drawWildTypes(Spin& spin);
    void drawFreeSpinColumn(Spin& spin);
    void drawSmallWilds(Spin& spin);
    bool startsWhole(int reel) const;

    std::array<int, 5> m_wildTypes{};
    std::vector<int> m_bigStarts;
    std::vector<MatrixPos> m_smallWilds;
    std::vector<MatrixPos> m_presentedWilds;
    std::optional<int> m_fullWildReel;
    bool m_bigSymbolsCleared = false;
    bool m_oneColFullWild = false;
    bool m_threeColFullWild = false;
    bool m_choicePending = false;
    int m_nextFreeSpinTime = 0;
};
