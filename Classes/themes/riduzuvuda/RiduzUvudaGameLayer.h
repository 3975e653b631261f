#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkScreen.h"
#include "themes/riduzuvuda/RiduzUvudaRules.h"

/// RiduzUvuda's rules in play.
using GameModeRiduzUvuda = LinkGameMode<RiduzUvudaRules>;

/// RiduzUvuda's screen: coins that lock for a round of respins under four live jackpots, counted up chip by
/// chip on the round's panel, which stands in the pools' place, and free spins whose wilds multiply their
/// lines and whose banner's closing enters them; in free spins the pools' panel and the reels glow.
class RiduzUvudaGameLayer : public LinkScreenWith<GameModeRiduzUvuda> {
public:
    RiduzUvudaGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// A developer's hook, which nothing calls: a round's effect played without its pictures.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;
    /// Its own banner, whose closing enters the free spins.
    void showFreeSpinLayer() override;
    /// A coin or jackpot that lands rings over its cell, its value shown, until it locks or the next spin.
    void buildSpecialAni(SymbolSpriteUnit* symbol) override;
    void showGameAnima() override;
    /// The coins ringing over their cells.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& landedCoins() const { return m_landedCoins; }

protected:
    void lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) override;

private:
    void showScatterShow();
    void bulingSpecialActionEnd();

    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_landedCoins;
};

using CCbLoaderRiduzUvudaGameLayer = engine::Loader<RiduzUvudaGameLayer>;
