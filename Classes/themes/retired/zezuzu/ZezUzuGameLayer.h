#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/retired/zezuzu/GameModeZezUzu.h"

#include <array>

/// ZezUzu's screen: the bonus reel's big wild, and the frozen respin: the cells that won nothing freeze under
/// ice, with copies of their symbols over the reels, while the respin draws the winning cells anew.
class ZezUzuGameLayer : public OwnEffectsScreenWith<ZezUzuGameLayer, GameModeZezUzu> {
public:
    static constexpr int kRows = 4;
    static constexpr int kReels = 5;

    /// Its own effects, each holding the spin's lines back until it has played: the big wild and the freeze.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    /// The respin has stopped: the frozen copies go and the ice thaws.
    void actionDoneSetGameBgAnima() override;
    void clearRunCopySymbol() override;

    /// Copies the frozen cells' symbols over the reels and arms the respin.
    virtual void addMoveAllSymbol();

    /// The ice over a cell, made as the screen enters.
    SymbolSpriteUnit* iceOver(const MatrixPos& cell) const;
    /// The reel's ground under a frozen cell's copy, shown while the cell is frozen.
    SymbolSpriteUnit* frozenGround(const MatrixPos& cell) const;
    /// The copy of a frozen cell's symbol, null when the cell is not frozen.
    SymbolSpriteUnit* frozenCopy(const MatrixPos& cell) const;

private:
    void playBigWildReel();
    void playFreeze();

    void showBonusAni();
    void showChangeToBigWildAni();
    void playDrawInVaildBigWild();
    void showIceSymbol();
    /// Hides the reels' own symbols of the frozen cells, each as the reel makes it.
    void hideReelsUnderCopies(float dt);

    MatrixPos m_effectPos{.x = -1, .y = -1};
    std::vector<MatrixPos> m_frozenCells;
    std::array<std::array<engine::WeakPtr<SymbolSpriteUnit>, kReels>, kRows> m_iceSprites;
    std::array<std::array<engine::WeakPtr<SymbolSpriteUnit>, kReels>, kRows> m_frozenGrounds;
    std::array<std::array<engine::WeakPtr<SymbolSpriteUnit>, kRows>, kReels> m_frozenCopies;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_hiddenUnderCopies;
};

using CCbLoaderZezUzuGameLayer = engine::Loader<ZezUzuGameLayer>;
