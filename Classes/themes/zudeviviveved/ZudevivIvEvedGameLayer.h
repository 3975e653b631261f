#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/zudeviviveved/GameModeZudevivIvEved.h"

/// ZudevivIvEved's screen, on six reels. Two figures cover whole wild reels: the special play's two reels
/// through its respin (45), and the outer reels through the free spins (47). While the screen holds them they
/// stand in the clip over the reels and the reels' own symbols hide; once the feature is over they are handed
/// to their reels, each standing alone over its reel's wild cells, which the reels clear at their next stop.
/// The last free spin too keeps them through its stop and hands them over: alone, its outer reels' wild cells
/// would show three figures' feet, one over another. The lines wait for both effects.
class ZudevivIvEvedGameLayer : public OwnEffectsScreenWith<ZudevivIvEvedGameLayer, GameModeZudevivIvEved> {
public:
    static constexpr float kNextEffectAfter = 0.3f;
    static constexpr float kNextEffectAfterFirstFreeSpin = 2;
    static constexpr float kReelOrderAfter = 0.2f;
    static constexpr float kRewardSpinTimer = 0.5f;

    /// The figures of reels 0 to 5 show the machine's wild until a reel says otherwise.
    ZudevivIvEvedGameLayer();
    ~ZudevivIvEvedGameLayer() override;
    ZudevivIvEvedGameLayer(const ZudevivIvEvedGameLayer&) = delete;
    ZudevivIvEvedGameLayer& operator=(const ZudevivIvEvedGameLayer&) = delete;

    /// Its own effects, each holding the spin's lines back until it has played: the respin's and the free
    /// spins' figures.
    static std::vector<OwnEffect> ownEffects();

    void showGameAnima() override;
    void playLineEffectSound(SymbolSpriteUnit* /*unit*/) override {}

    /// The figures while the screen holds them, else null.
    SymbolSpriteUnit* firstBigWild() const { return m_firstBigWild.get(); }
    SymbolSpriteUnit* secondBigWild() const { return m_secondBigWild.get(); }
    int firstBigWildCol() const { return m_firstBigWildCol; }
    int secondBigWildCol() const { return m_secondBigWildCol; }

private:
    void showRespinWilds();
    static void settleRespinWilds(GameMainLayer& screen);
    void showFreeSpinWilds();
    void rellScrollBegin();
    void setReelUnitZOrder();
    void normalSpecialPlay();
    void normalFixDoubleBigWild();
    void freespinPlay();
    void freespinFixDoubleBigWild();
    void removeFixBigWild();
    /// Makes the figure of a reel, in the clip over the reels, and registers it; `figure` is 1 or 2.
    SymbolSpriteUnit* createBigWild(int reel, int figure);
    static std::string getWildNameByReel(int reel);
    void fixColCanShow(bool visible, int reel);
    /// Registers the figure for the win lines when a cell of its reel wins.
    void pushSprite(SymbolSpriteUnit* unit, int reel);
    /// Shows both figures' reels' symbols again.
    void showCoveredReels();

    int m_firstBigWildCol = -1;
    int m_secondBigWildCol = -1;
    engine::WeakPtr<SymbolSpriteUnit> m_firstBigWild;
    engine::WeakPtr<SymbolSpriteUnit> m_secondBigWild;
    std::vector<int> m_haveWildCols;
};

using CCbLoaderZudevivIvEvedGameLayer = engine::Loader<ZudevivIvEvedGameLayer>;
