#pragma once

#include "themes/link/LinkChoicePopup.h"
#include "themes/link/LinkScreen.h"
#include "themes/vevivozovivezu/GameModeVevivOzovivezu.h"

/// VevivOzovivezu's screen: coins lock for a round of respins under four live jackpots, and a full window
/// wins the grand reward, picked from three chests; the scatters' free spins may be traded for a round at
/// once; in free spins whole reels turn wild.
///
/// TODO: still to show: the round's scarecrow and the lamps.
class VevivOzovivezuGameLayer : public LinkScreenWith<GameModeVevivOzovivezu> {
public:
    VevivOzovivezuGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    /// The witch flies over the reels when the spin turns reels wild at its stop.
    void showGameAnima() override;

    VevivOzovivezuRules& witch() { return rules().rules(); }
    /// The choice popup while it is open.
    LinkChoicePopup* chooseLayer() const { return m_choice.popup(); }

protected:
    void showRoundExtras() override;

private:
    // The choice.
    void showChoice();
    void showChooseView();
    // The wild columns.
    void changeWildColumns();
    void grandRewardShown();

    LinkChoiceFlow m_choice;
    bool m_grandRewardShowing = false;
};

using CCbLoaderVevivOzovivezuGameLayer = engine::Loader<VevivOzovivezuGameLayer>;
