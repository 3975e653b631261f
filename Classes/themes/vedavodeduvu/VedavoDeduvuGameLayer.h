#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkScreen.h"
#include "themes/vedavodeduvu/VedavoDeduvuRules.h"

/// VedavoDeduvu's rules in play.
using GameModeVedavoDeduvu = LinkGameMode<VedavoDeduvuRules>;

/// VedavoDeduvu's screen: coins that lock for a round of respins under four live jackpots, counted up chip by
/// chip on the round's panel, which stands in the pools' place, and free spins whose wilds multiply their
/// lines; in free spins the pools' panel and the reels glow.
class VedavoDeduvuGameLayer : public LinkScreenWith<GameModeVedavoDeduvu> {
public:
    VedavoDeduvuGameLayer();
    void onEnter() override;
    /// The pools' labels grow as the pools shrink: the Grand's and the Major's by the Grand (1.02 above a
    /// billion, 1.2 above ten million, else 1.4), the Minor's and the Mini's by the Minor (0.96 up to a
    /// billion, else 0.88).
    static float poolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools);
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// A developer's hook, which nothing calls: a round's effect played without its pictures.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    /// Its own banner: a new round's, or five spins added in a running one, which closes by itself.
    void showFreeSpinLayer() override;

    // Members that no path calls.
    /// The count-up's ticks go on.
    void resetRunAnimationSpecialSymbol();
    /// Every locked coin plays "buling3", and the queue goes on half a second later.
    void playSymbolEndingAnima();
    /// The queue goes on at once.
    void judegePlayAniam();
    /// Takes a node away.
    static void lightningResultAni(engine::Node* node);
    /// Two cells by reel: true when the first lies on a reel left of the second's.
    static bool compareSpecailSymbolPosCol(const MatrixPos& a, const MatrixPos& b) { return a.y < b.y; }
    /// The number in a jackpot coin's layout name: 1 (Mini) to 4 (Grand); 1 for any other tier.
    static int getJackpotType(int tier);

private:
    void showScatterShow();
    /// The banner of added spins has closed, and the queue, held while it stood, goes on.
    void moreFreeSpinsClosed();

    /// The next banner announces added spins, and the queue waits for it to close.
    bool m_moreFreeSpins = false;
};

using CCbLoaderVedavoDeduvuGameLayer = engine::Loader<VedavoDeduvuGameLayer>;
