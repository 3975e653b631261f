#pragma once

#include "themes/link/LinkBoltScreen.h"
#include "themes/vuvediveru/GameModeVuvedIveru.h"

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
    bool majorLocked() const { return m_majorLocked; }
    bool grandLocked() const { return m_grandLocked; }

protected:
    void showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) override;

private:
    void showLocks(std::int64_t bet);
    void showPrompt(JACKPOT_TYPE tier, bool unlocked, bool withSound);
    void hideJackpotPrompt();
    void playWave(bool unlocked);

    engine::RefPtr<engine::Node> m_lockPrompt;
    engine::WeakPtr<engine::Node> m_wave;
    std::int64_t m_lastBet = 0;
    bool m_majorLocked = false;
    bool m_grandLocked = false;
    JACKPOT_TYPE m_promptTier = JACKPOT_GRAND;
    bool m_promptUnlocked = false;
};

using CCbLoaderVuvedIveruGameLayer = engine::Loader<VuvedIveruGameLayer>;
