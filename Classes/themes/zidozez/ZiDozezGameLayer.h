#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkScreen.h"
#include "themes/zidozez/GameModeZiDozez.h"

/// ZiDozez's screen: coins that lock for a round of respins under four live jackpots, walked by lightning to
/// the middle bar, and free spins whose big symbol stands over the three middle reels.
///
/// TODO: still to show: the short bolt ("Socre_%s_Shandian1") of the coins on the middle reels' upper two
/// rows, the big coin's bolt after the walk from the middle of the middle reels, and the total of the free
/// spins, which the board keeps but does not show.
class ZiDozezGameLayer : public LinkScreenWith<GameModeZiDozez> {
public:
    ZiDozezGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void setFsOverEffectChange() override;

private:
    void showScatterShow();
    void showThreeMore();
    /// The free spins left, on the pools' panel (its children 115 and 116) from the start of free spins.
    void showFreeSpinBar();
    void showFreeSpinsLeft();
    void setFreeSpinBarShown(bool shown);
};

using CCbLoaderZiDozezGameLayer = engine::Loader<ZiDozezGameLayer>;
