#pragma once

#include "themes/common/HeldColumnWild.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/duvuzi/GameModeDuvuzi.h"

#include <vector>

/// Duvuzi's screen: the bonus symbol turns its reels into big wilds; in free spins a big wild stands over
/// the held column, the sevens turn wild, and a flash sounds every few seconds.
class DuvuziGameLayer : public OwnEffectsScreenWith<DuvuziGameLayer, GameModeDuvuzi> {
public:
    /// Its own effects, each holding the spin's lines back until it has played: the big wilds and the held
    /// column.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    /// At each spin's start the held column's reel is raised over the others.
    void showGameAnima() override;
    /// The reels that turn into big wilds are raised as the reels stop.
    void actionDoneSetGameBgAnima() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

    SymbolSpriteUnit* heldBigWild() const { return m_heldBigWild.wild(); }

private:
    void playBigWilds();
    void playHeldColumn();
    void copyFromRules();

    void playBonusAni();
    void playChangeToBigWildAni();
    void changeWildAni();
    void Score7ChangeToWild();
    void playFlashSound();
    void resetReelZOrder();

    MatrixPos m_bonusCell{};
    std::vector<MatrixPos> m_bigWildCells;
    std::vector<MatrixPos> m_score7Cells;
    int m_shownFixCol = -1;
    int m_lastFixCol = -1;
    HeldColumnWild m_heldBigWild{*this};
};

using CCbLoaderDuvuziGameLayer = engine::Loader<DuvuziGameLayer>;
