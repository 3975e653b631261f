#pragma once

#include "themes/link/LinkBoltScreen.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkJackpotLocks.h"
#include "themes/vuvediveru/VuvedIveruRules.h"

/// VuvedIveru's rules in play.
using GameModeVuvedIveru = LinkGameMode<VuvedIveruRules>;

/// VuvedIveru's screen: coins that lock for a round of respins, introduced by a lightning pearl and counted
/// by bolts to the bar, a big symbol over the middle reels in free spins, and a jackpot bar whose Major and
/// Grand are locked below a bet, with a prompt and a wave as a change of bet locks or unlocks them. The
/// lightning pearl plays "tanchu", "shandian" and "shouhui" before the first respin.
class VuvedIveruGameLayer : public LinkScreenWith<GameModeVuvedIveru, LinkBoltScreen> {
public:
    /// The total bets from which the Major and the Grand are open.
    static constexpr std::int64_t kMajorFrom = 300'000;
    static constexpr std::int64_t kGrandFrom = 600'000;

    VuvedIveruGameLayer();
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// The developer hook, which no path calls: a round's effect holds the respins or leaves the round and
    /// counts what it paid.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void setBetChangeData() override;

    /// The lock marks as shown.
    bool majorLocked() const { return m_locks.majorLocked(); }
    bool grandLocked() const { return m_locks.grandLocked(); }
    const LinkJackpotLocks& locks() const { return m_locks; }
    /// The bolt from the bar to a jackpot coin's pool, while it flashes.
    bool poolBoltShown() const { return m_poolBolt; }
    engine::Node* poolBolt() const { return m_poolBolt.get(); }
    /// The degrees that a pool's bolt turns clockwise off its label, which lies `reach` from the bar: ten
    /// towards the upright, and ten more to the left for the Minor, to the right for the Major; none when the
    /// label stands beside the bar rather than above it.
    static float poolBoltTilt(JACKPOT_TYPE tier, engine::Vec2 reach);

    /// The jackpot bar as the machine opens: it plays "guang", its marks and the Grand's prompt follow the
    /// bet.
    void initJackpotLayer();

    // ---- Members that no path of this machine calls.

    /// The prompt ("jackpotLockPrompt") stands with its item hidden.
    void initJackpotUnlokPrompt();
    /// The bolt to a jackpot coin's pool goes at once.
    void lightningResultAni();
    /// The locked coins play their ending, as at the end of a round's show.
    void animationCallBack();
    /// Empty: nothing of this machine's shows a raised value.
    void updateRaseLabString() {}

protected:
    void showCoinLifted(const LinkCollectWalk::Step& step) override;

private:
    void showLocks(std::int64_t bet);

    engine::RefPtr<engine::Node> m_lockPrompt;
    LinkJackpotLocks m_locks{*this,
                             {.unlockSound = "music_vuvediveru_jackpot_unlock.mp3",
                              .lockSound = "music_vuvediveru_jackpot_lock.mp3",
                              .afterLocks = "guang"}};
    std::int64_t m_lastBet = 0;
    engine::WeakPtr<engine::Node> m_poolBolt;
};

using CCbLoaderVuvedIveruGameLayer = engine::Loader<VuvedIveruGameLayer>;
