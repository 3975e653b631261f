#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkScreen.h"
#include "themes/vedavodeduvu/GameModeVedavoDeduvu.h"

/// VedavoDeduvu's screen: coins that lock for a round of respins under four live jackpots, counted up chip by
/// chip on the round's panel, which stands in the pools' place, and free spins whose wilds multiply their
/// lines; in free spins the pools' panel and the reels glow.
class VedavoDeduvuGameLayer : public LinkScreenWith<GameModeVedavoDeduvu> {
public:
    VedavoDeduvuGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// A developer's hook, which nothing calls: a round's effect played without its pictures.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;

private:
    void showScatterShow();
    void showMoreFreeSpins();
};

using CCbLoaderVedavoDeduvuGameLayer = engine::Loader<VedavoDeduvuGameLayer>;
