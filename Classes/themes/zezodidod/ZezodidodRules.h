#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Zezodidod's rules. Of the bonus symbols that land only the first stays, and it moves to a reel drawn from
/// "freespin_special_change_bigwild_prob"; when the reels stop that reel turns wild from top to bottom, with
/// a drawn number of single cells elsewhere (43). Free spins always have a bonus symbol: one is placed when
/// none landed. Scatters of an award that stand on the bonus reel move onto a pay line away from it.
class ZezodidodRules : public SpinRules {
public:
    static constexpr auto kBonusReel = EFFECT_THEME_43;
    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate();

    void setHaveBonusInfo(Spin& spin);
    void setOnlyOneBonus(Spin& spin, const std::vector<MatrixPos>& bonuses) const;
    void changeBonusPos(Spin& spin);
    void initChangeWildPos(Spin& spin);
    void setFreeSpinHaveOneBonus(Spin& spin);

    bool getHaveBouns() const { return m_haveBonus; }
    void setHaveBouns(bool have) { m_haveBonus = have; }
    /// The kept bonus cell of the spin being drawn.
    const MatrixPos& bonusPos() const { return m_bonusPos; }
    const std::vector<MatrixPos>& changeWildPos() const { return m_changeWildPos; }
    /// The stopped spin's.
    const MatrixPos& stcBonusPos() const { return m_bonusPosStore; }
    std::vector<MatrixPos> getChageWildPos() const { return m_changeWildPosStore; }

private:
    MatrixPos m_bonusPos = kNoCell;
    MatrixPos m_bonusPosStore{};
    std::vector<MatrixPos> m_changeWildPos;
    std::vector<MatrixPos> m_changeWildPosStore;
    bool m_haveBonus = false;
};
