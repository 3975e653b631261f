#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkJackpotNodes.h"
#include "themes/link/LinkScreen.h"
#include "themes/viziririd/GameModeViziRirid.h"

/// ViziRirid's screen: lightning coins that lock for a round of respins under four live jackpots. The round
/// is the link screen's: covers over the reels, the counter bar ("Socre_%s_ReSpinBar"), the count-up that
/// lifts each coin with a jackpot tip for each jackpot coin and the Grand first, and the result popup
/// ("Socre_%s_BonusOver", collected to close the round).
///
/// TODO: still to show: the round's start banner ("Socre_%s_BonusStart" and its "actionframestart"), the
/// flight of each coin's value to the bar ("winMoneyParticle.plist"), the scatter copies, their landing flash
/// and their show, the tall wilds (and no drawn win lines on a spin that made one), the free-spin bar, the
/// coins lifted above the reels while a round plays, the symbols' depth by type ("Socre_ViziRirid_Scatter"
/// above the coins), its own free-spin banners ("Socre_ViziRirid_FreeSpinStart",
/// "Socre_ViziRirid_FreeSpinMore "), its plain-win sounds ("viziririd_lastwin1_effect.mp3" to 4) and coin
/// shower, the entry sound and the styles. A round in play is not yet kept across a restart of the game.
class ViziRiridGameLayer : public LinkScreenWith<GameModeViziRirid> {
public:
    ViziRiridGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;

private:
    LinkJackpotNodes m_jackpotNodes{*this, LinkJackpotNodes::Locks::None};
};

using CCbLoaderViziRiridGameLayer = engine::Loader<ViziRiridGameLayer>;
