#pragma once

#include "themes/common/CellOverlays.h"
#include "themes/link/LinkBoltScreen.h"
#include "themes/ruzezirur/GameModeRuzeZirur.h"

/// RuzeZirur's screen: coins that lock for a round of respins, introduced by a lightning frame and counted by
/// bolts to the bar, with a frame for each jackpot coin; a big symbol over the middle reels in free spins,
/// whose scatter adds three with its banner; and the scatters' show as they award free spins.
///
/// TODO: still to show: the jackpot frame over the big coin in free spins, and the quest's count of one
/// winning spin for the round's first value.
class RuzeZirurGameLayer : public LinkScreenWith<GameModeRuzeZirur, LinkBoltScreen> {
public:
    RuzeZirurGameLayer();
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void showGameAnima() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;

private:
    void showScatterAction();
    void showMoreFreeSpins();

    CellOverlays m_scatterCopies{*this};
};

using CCbLoaderRuzeZirurGameLayer = engine::Loader<RuzeZirurGameLayer>;
