#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkFreeSpinBar.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkJackpotLocks.h"
#include "themes/link/LinkScreen.h"
#include "themes/zidozez/ZiDozezRules.h"

/// ZiDozez's rules in play.
using GameModeZiDozez = LinkGameMode<ZiDozezRules>;

/// ZiDozez's screen: coins that lock for a round of respins under four live jackpots, walked by lightning to
/// the middle bar (a short bolt from the cells near it, the big coin's from the middle of the middle reels),
/// and free spins whose big symbol stands over the three middle reels, counted on the pools' panel.
class ZiDozezGameLayer : public LinkScreenWith<GameModeZiDozez> {
public:
    ZiDozezGameLayer();
    /// A pool's label shrinks as its amount grows long: 1 below 100,000,000,000, 0.9 below a thousand times
    /// that, 0.75 from there.
    static float poolScale(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools);
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void onEnter() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    /// Its own banner: a new round's, or a big scatter's three more.
    void showFreeSpinLayer() override;
    void setFsOverEffectChange() override;
    /// The stop of the last free spin sounds the end of free spins.
    void actionDoneSetGameBgAnima() override;
    /// The developer hook, which no path calls: a round's effects keep the reward spins running while
    /// respins are left, then count what the round paid.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    /// The free spins' total as the board keeps it (it has no label for it): the spins awarded, three more
    /// for each big scatter; and the total a bought repeat of the free spins starts again from.
    int freeSpinTotal() const { return m_freeSpinBar.total(); }
    int keptFreeSpinTotal() const { return m_keptFreeSpinTotal; }

    /// The jackpot-lock family, which no path calls: no bet locks a tier of this machine. The Grand's or
    /// the Major's lock mark on the pools' panel for its lock, which stays open.
    void setTopJackpotLockState(JACKPOT_TYPE tier);
    /// Reads the prompt ("Socre_%s_Lefbar.ccbi") into "jackpotLayer", its item hidden.
    void initJackpotUnlokPrompt();
    /// The prompt of a tier that opened or closed ("majorUnlockShow" to "grandLockShow"), with its sound when
    /// asked, and the wave across the pools ("Socre_%s_Shuibowen.ccbi", two seconds, hidden at its end).
    void updateJackpotPromptItemShowAni(JACKPOT_TYPE tier, bool unlocked, bool withSound);
    /// The prompt plays its closing ("majorUnlockHide" to "grandLockHide").
    void updateJackpotPromptItemCloseAni();
    /// The prompt's item goes at once.
    void hideJackpotPrompt();
    const LinkJackpotLocks& locks() const { return m_locks; }
    /// A short bolt from the round's bar to a tier's pool, and its end, which takes it away.
    void jackpotLightningAni(JACKPOT_TYPE tier);
    void lightningResultAni();
    engine::Node* jackpotBolt() const { return m_jackpotBolt.get(); }
    /// The screen's own free-spin timeline, "freespin_action".
    void freespinGameMainAni();
    /// A jackpot frame's close: the frame (child 114 of the root layer) goes; the count-up goes on by the
    /// popup's own close.
    void playJackpotWinFrameCallBack();

private:
    void showScatterShow();
    /// The free spins left, on the pools' panel (its children 115 and 116) from the start of free spins.
    void showFreeSpinBar();
    void showFreeSpinsLeft();
    void setFreeSpinBarShown(bool shown);
    /// The free spins left grew to `count`: by a big scatter's three when they rose by little, and then the
    /// queue, held while its banner stood, goes on.
    void setFreeSpinChangeNum(int count);
    /// A bought repeat of the free spins starts from the total kept.
    void restoreFreeSpinTotal();

    /// The free spins left and their total, counted on the pools' panel.
    LinkFreeSpinBar m_freeSpinBar;
    int m_keptFreeSpinTotal = 0;
    /// The next banner announces a big scatter's three more, and the queue waits for it to close.
    bool m_threeMore = false;
    LinkJackpotLocks m_locks{*this, {}};
    engine::WeakPtr<engine::Node> m_jackpotBolt;
};

using CCbLoaderZiDozezGameLayer = engine::Loader<ZiDozezGameLayer>;
