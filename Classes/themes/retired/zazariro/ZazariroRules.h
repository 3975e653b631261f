#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Zazariro's rules. In the base game a bonus symbol draws the wilds of its own row towards it: every cell
/// between such a wild and the bonus turns wild at the stop. The spin that awards free spins draws the change
/// type; in free spins a few cells receive it, and when enough of them land every other cell of their reels
/// takes it too, while one or two scatters turn wild.
class ZazariroRules : public SpinRules {
public:
    /// The bonus draws its row's wilds towards it.
    static constexpr auto kBonusWilds = EFFECT_THEME_87;
    /// The changed cells fill their reels.
    static constexpr auto kChangeToSame = EFFECT_THEME_88;
    /// The taiji shows the change type and the free spins won.
    static constexpr auto kChangeType = EFFECT_THEME_112;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void present();

    /// Set by the spin that awards free spins, cleared by every base-game spin.
    bool featureFlag() const { return m_featureFlag; }
    /// The first free spin's guaranteed win, which keeps its wilds and places no change symbol; the outcome
    /// control raises it.
    void setGuaranteedFirstFreeSpin(bool guaranteed) { m_guaranteed = guaranteed; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const MatrixPos& getBonusPosStore() const { return m_bonusPosStore; }
    void setBonusPosStore(const MatrixPos& cell) { m_bonusPosStore = cell; }
    const std::vector<MatrixPos>& getSpecailWildPosStore() const { return m_specialWildStore; }
    void setSpecailWildPosStore(std::vector<MatrixPos> cells) { m_specialWildStore = std::move(cells); }
    const std::vector<MatrixPos>& getBonusChangeWildPos() const { return m_bonusChangeWildStore; }
    void setBonusChangeWildPos(std::vector<MatrixPos> cells) { m_bonusChangeWildStore = std::move(cells); }
    TAG_SYMBOL_TYPE getChangeType() const { return m_changeType; }
    void setChangeType(TAG_SYMBOL_TYPE type) { m_changeType = type; }
    const std::vector<MatrixPos>& getScatterPosZazariro() const { return m_scatterStore; }
    void setScatterPosZazariro(std::vector<MatrixPos> cells) { m_scatterStore = std::move(cells); }
    const std::vector<MatrixPos>& getSpecialSymbolPos() const { return m_specialSymbolStore; }
    void setSpecialSymbolPos(std::vector<MatrixPos> cells) { m_specialSymbolStore = std::move(cells); }
    const std::vector<MatrixPos>& getChangeToSamePos() const { return m_changeToSameStore; }
    void setChangeToSamePos(std::vector<MatrixPos> cells) { m_changeToSameStore = std::move(cells); }
    int getFreeSpinTimeStore() const { return m_freeSpinStore; }
    void setFreeSpinTimeStore(int freeSpins) { m_freeSpinStore = freeSpins; }

private:
    void normalPlayType(Spin& spin);
    void freespinPlayType(Spin& spin);
    /// Every cell of the type takes a pay symbol other than it and than the change type.
    void replaceOneValidToOther(Spin& spin, TAG_SYMBOL_TYPE type) const;

    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    MatrixPos m_bonusPosStore = kNoCell;
    std::vector<MatrixPos> m_specialWildStore;
    std::vector<MatrixPos> m_bonusChangeWildStore;
    TAG_SYMBOL_TYPE m_changeType = SYMBOL_NONE;
    std::vector<MatrixPos> m_scatterStore;
    std::vector<MatrixPos> m_specialSymbolStore;
    std::vector<MatrixPos> m_changeToSameStore;
    int m_freeSpinStore = 0;

    MatrixPos m_bonusPos = kNoCell;
    std::vector<MatrixPos> m_specialWild;
    std::vector<MatrixPos> m_bonusChangeWild;
    bool m_featureFlag = false;
    std::vector<MatrixPos> m_scatter;
    std::vector<MatrixPos> m_specialSymbol;
    std::vector<MatrixPos> m_changeToSame;
    int m_awardedFreeSpins = 0;
    bool m_guaranteed = false;
};
