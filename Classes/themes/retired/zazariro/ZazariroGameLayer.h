#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/retired/zazariro/GameModeZazariro.h"

/// Zazariro's screen: the bonus that draws its row's wilds towards it, the taiji that shows the change type
/// and the free spins won, and the covers that fill a reel with the change type in free spins.
class ZazariroGameLayer : public ThemeScreenWith<GameModeZazariro> {
public:
    /// The bonus wilds, the taiji and the covers, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    /// The picture of a change type; empty for a type without one.
    static std::string getReloadPicName(TAG_SYMBOL_TYPE type);

    ZazariroGameLayer();
    void onEnter() override;

    SymbolSpriteUnit* bigTaiji() const { return m_bigTaiji.get(); }

private:
    void playBonusWilds();
    void playChangeType();
    void playChangeToSame();

    void showBonusAni();
    void showChangeToWildAni();
    void changeBigTaijiPro();
    void showChangeType();
    void showChangeToSameSymbolAni();
    /// One cover a run, from the top row of the first special cell's reel down; then the next reel.
    void showChangeToSameSymbolAni4();
    /// Cover the top, middle and bottom row of every special cell's reel, one row a step.
    void showChangeToSameSymbolAni1();
    void showChangeToSameSymbolAni2();
    void showChangeToSameSymbolAni3();
    void coverRow(int row);
    void cover(const MatrixPos& cell);
    /// The cells of a reel from its top row down.
    static std::vector<MatrixPos> reelTopDown(int reel);

    MatrixPos m_bonusPos{.x = -1, .y = -1};
    std::vector<MatrixPos> m_specialWildPos;
    std::vector<MatrixPos> m_bonusChangeWildPos;
    TAG_SYMBOL_TYPE m_changeType = SYMBOL_NONE;
    std::vector<MatrixPos> m_scatterPos;
    std::vector<MatrixPos> m_specialSymbolPos;
    std::vector<MatrixPos> m_changeToSamePos;
    engine::WeakPtr<SymbolSpriteUnit> m_bigTaiji;
};

using CCbLoaderZazariroGameLayer = engine::Loader<ZazariroGameLayer>;
