#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkScreen.h"
#include "themes/ridezore/GameModeRidEzore.h"

/// RidEzore's screen: six gems start a respin over darkened reels; every gem that lands locks over the reels,
/// and each respin that locks new ones raises every gem already locked by one multiple of the bet. When the
/// respins run out every gem is paid, and hearts fly from the gems, reel by reel from the left and each reel
/// from its top row down, to the last win. No jackpots and no free-spin set pieces.
class RidEzoreGameLayer : public LinkScreenWith<GameModeRidEzore> {
public:
    RidEzoreGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// A developer's hook, which nothing calls: a round's effect played without its pictures.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

protected:
    /// Locks the stop's gems, and shows the raised value of every gem locked before them.
    void lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) override;
    /// As the round is paid, the gems stop jumping and light up, half a second before the first heart flies.
    void showRoundPaid() override;

private:
    /// Each gem's label shows what it pays now; those of the first `raised` gems, which grew, pop.
    void showGemAmounts(std::size_t raised);
    /// The locked gems jump, and go on jumping until the round is paid.
    void playJumpAnima();
    void animationCallBack();
};

using CCbLoaderRidEzoreGameLayer = engine::Loader<RidEzoreGameLayer>;
