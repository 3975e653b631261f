#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/JackpotLabels.h"
#include "themes/common/ThemeScreen.h"
#include "themes/link/LinkJackpotNodes.h"
#include "themes/link/LinkRound.h"
#include "themes/viziririd/GameModeViziRirid.h"

/// ViziRirid's screen: coins that lock for a round of respins under four live jackpots.
///
/// TODO: still to show: the reels' covers and the round's introduction and start banner, the counter bar
/// ("Socre_%s_ReSpinBar", its count and running win), the count-up that flies each coin's value to the bar
/// with a jackpot tip for each jackpot coin and the Grand, the round's result popup (one class for the
/// family, `ViziRiridRespinCollectLayer`), the scatter copies, their landing flash and their show, the tall
/// wilds (and no drawn win lines on a spin that made one), the free-spin bar, the coins lifted above the
/// reels while a round plays, the symbols' depth by type ("Socre_ViziRirid_Scatter" above the coins), its
/// own free-spin banners ("Socre_ViziRirid_FreeSpinStart", "Socre_ViziRirid_FreeSpinMore "), its plain-win
/// sounds ("viziririd_lastwin1_effect.mp3" to 4) and coin shower, the music (the entry sound, the fade-in,
/// the round's music and its fade-out) and the styles. A round in play is not yet kept across a restart of
/// the game.
class ViziRiridGameLayer : public ThemeScreenWith<GameModeViziRirid> {
public:
    ViziRiridGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onCleanup() override;

    void showGameAnima() override;
    void actionDoneSetGameBgAnima() override { removeSwallowLayer(); }
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;

    const LinkRound& round() const { return m_round; }

private:
    // The round.
    void startRound();
    void lockNewSpecials();
    void collectRound();
    void resetNextDataForRespin() { m_round.restartBoughtRepeat(); }
    static void settleRespins(GameMainLayer& screen);
    static void settleRound(GameMainLayer& screen);

    LinkJackpotNodes m_jackpotNodes{*this, LinkJackpotNodes::Locks::None};
    // TODO: the labels by tag, 102 to 105 under child 106 of "jackpotLayer", with their scales.
    JackpotLabels m_jackpots{*this};
    LinkRound m_round{*this, {}};
    /// The round has been paid; its coins go at the next spin.
    bool m_roundFinished = false;
};

using CCbLoaderViziRiridGameLayer = engine::Loader<ViziRiridGameLayer>;
