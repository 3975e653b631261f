#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// ZiruVidu's rules. A spin that shows a bonus symbol places one to three 9s (type 0) on reels chosen by
/// fixed patterns; when the reels stop, each of those reels turns wild from top to bottom, which the screen
/// shows as a big wild (87). In free spins the draw's own bonus symbols go and the rules may place one of
/// their own, unless the round's guaranteed line has been written.
class ZiruViduRules : public SpinRules {
public:
    /// The reels of the 9s turn into big wilds.
    static constexpr auto kBigWilds = EFFECT_THEME_87;
    static constexpr int kMostReels = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    /// Hands the spin's cells to the screen.
    void preStoreEffectDate() {
        m_bonus.present();
        m_change.present();
    }

    /// Whether the round's guaranteed line has been written: free spins then add no bonus symbol.
    void setLineForced(bool forced) { m_lineForced = forced; }
    /// The spin's bonus cells, and one cell for each reel that turns wild.
    const std::vector<MatrixPos>& bonusCells() const { return m_bonus.working(); }
    const std::vector<MatrixPos>& changeCells() const { return m_change.working(); }
    /// Those of the stopped spin, for the screen.
    const std::vector<MatrixPos>& getBonusPos() const { return m_bonus.presented(); }
    const std::vector<MatrixPos>& getChangeBigWildPos() const { return m_change.presented(); }

    bool isInBonusCol(int reel) const;
    /// Writes a bonus symbol into an ordinary cell drawn; gives whether there was one.
    bool addBonusSymbol(Spin& spin);
    void randomChangeWildPos(Spin& spin);

private:
    rulekit::Presented<std::vector<MatrixPos>> m_bonus;
    rulekit::Presented<std::vector<MatrixPos>> m_change;
    bool m_lineForced = false;
};
