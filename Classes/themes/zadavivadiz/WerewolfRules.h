#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <vector>

/// Werewolf's rules. When the moon (a bonus symbol) lands, the men that the draw put on the grid are sent
/// away, and a drawn number of men stand on reels without a moon, one a reel; when the reels stop each man's
/// reel turns into a big wild. The moon starts no bonus game. An owed big win is written on the spin that
/// owes it, from one of two grids with a moon on the last reel, and gets two men.
class WerewolfRules : public SpinRules {
public:
    /// The two patterns of its forced big win, by row from the bottom, each row by reel from the left.
    static const rulekit::ForcedBigWin kBigWin;
    /// The moon rises and each man turns into a werewolf that fills his reel.
    static constexpr auto kWerewolves = EFFECT_WILD_CHANGE_TO_BIGWILD;
    static constexpr TAG_SYMBOL_TYPE kMan = SYMBOL_SCORE_9;
    /// The men of a forced big win, and the reel they keep off.
    static constexpr int kBigWinMen = 2;
    static constexpr int kBigWinFreeReel = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    bool getIsHaveBonus() const { return m_isHaveBonus; }
    bool getIsChangedSymbol() const { return m_isChangedSymbol; }
    /// Whether an owed big win waits for its men: once owed, it is written on every spin until they come.
    bool getIsInBigWin(const Spin& spin);
    /// This spin's men, one a reel.
    const std::vector<MatrixPos>& getVecExistBonusChangeBigWildPos() const { return m_men; }
    /// This spin's moons.
    const std::vector<MatrixPos>& getVecMatrixBonusSymbolPos() const { return m_bonuses; }

    /// Lays the owed big win's grid: one of two with a moon on the last reel.
    static void addBigWinOneTimes(Spin& spin);
    /// The number of men, drawn from the level's row of counts (its first number is the total).
    static int getExistBonusChangeBigWild(Spin& spin);

private:
    void placeMen(Spin& spin, int count, bool forced);

    bool m_isHaveBonus = false;
    bool m_isChangedSymbol = false;
    bool m_isInBigWin = false;
    std::vector<MatrixPos> m_men;
    std::vector<MatrixPos> m_bonuses;
};
