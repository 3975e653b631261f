#pragma once

#include "themes/common/CellOverlays.h"
#include "themes/link/LinkBoltScreen.h"
#include "themes/link/LinkGameMode.h"
#include "themes/ruzezirur/RuzeZirurRules.h"

/// RuzeZirur's rules in play.
using GameModeRuzeZirur = LinkGameMode<RuzeZirurRules>;

/// RuzeZirur's screen: coins that lock for a round of respins, introduced by a lightning frame and counted by
/// bolts to the bar (a short one from the cells near it), with a frame for each jackpot coin, over the big
/// coin while it stands; a big symbol over the middle reels in free spins, whose scatter adds three with its
/// banner; and the scatters' show as they award free spins.
class RuzeZirurGameLayer : public LinkScreenWith<GameModeRuzeZirur, LinkBoltScreen> {
public:
    RuzeZirurGameLayer();
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// The developer hook, which no path calls: a round's effect holds the respins or leaves the round and
    /// counts what it paid, also as a play of reward spins.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    void onEnter() override;
    void showGameAnima() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;
    /// Its own banner of a new round, "%s_CustomFreespinLayer_1"; a big scatter's three more have the "_2".
    void showFreeSpinLayer() override;

    /// Copies flash over scatters that have just landed.
    bool landingFlashes() const { return !m_landingCopies.empty(); }

private:
    void showScatterAction();
    /// Three more free spins from a big scatter (effect 89): their banner.
    void showMoreFreeSpins();

    /// The show's copies over the scatters, until the next spin.
    CellOverlays m_scatterCopies{*this};
    /// The flashes of the scatters as they land, for a second after the last landing.
    CellOverlays m_landingCopies{*this};
};

using CCbLoaderRuzeZirurGameLayer = engine::Loader<RuzeZirurGameLayer>;
