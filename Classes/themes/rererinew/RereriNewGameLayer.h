#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/rererinew/GameModeRereriNew.h"

/// RereriNew's screen. In free spins the wild reel stands as a big symbol; when a 9 lands beside it, the
/// figure flies over, the 9 rouses, and the two reels show as one wild two reels wide (88). Its bonus
/// symbols open the pick bonus (`BonusGameRereriNew`).
class RereriNewGameLayer : public OwnEffectsScreenWith<RereriNewGameLayer, GameModeRereriNew> {
public:
    static constexpr float kJoinAfter = 1.5f;
    static constexpr float kLinesAfter = 1;

    /// Its own effects, each holding the spin's lines back until it has played: the two reels.
    static std::vector<OwnEffect> ownEffects();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;

    /// The two-reel wild of the spin's presentation, or null.
    SymbolSpriteUnit* twoReelWild() const { return m_twoReelWild.get(); }
    SymbolSpriteUnit* flyingFigure() const { return m_flyPerson.get(); }

private:
    void playTwoReels();
    void copyPresentation();
    void playBigWildAni();
    void showChangeTowWildAni();
    void createTwoBigWild(int reel);
    void resetReelZOrders();

    int m_bigWildIdx = -1;
    std::vector<MatrixPos> m_symbol9;
    engine::RefPtr<engine::Node> m_flyPersonMarker;
    engine::RefPtr<SymbolSpriteUnit> m_flyPerson;
    engine::WeakPtr<SymbolSpriteUnit> m_twoReelWild;
};

using CCbLoaderRereriNewGameLayer = engine::Loader<RereriNewGameLayer>;
