#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkOpenJackpotLocks.h"
#include "themes/link/LinkScreen.h"
#include "themes/rorovadarurozav/RorovadArurozavRules.h"

/// RorovadArurozav's rules in play.
using GameModeRorovadArurozav = LinkGameMode<RorovadArurozavRules>;

/// RorovadArurozav's screen: coins that lock for a round of respins, a big symbol over the middle reels in
/// free spins whose coin starts a round of its own, and three or more reels full of coins that win a jackpot
/// with a lightning over them. The jackpot panel says what the machine is doing (normal play, free spins
/// left, respins left), and its mermaid opens the board that explains the jackpots. A light burst stands
/// behind the round's banner and popups, and landing scatters flash outside free spins while they still
/// promise free spins.
class RorovadArurozavGameLayer : public LinkScreenWith<GameModeRorovadArurozav>, public LinkOpenJackpotLocks {
public:
    RorovadArurozavGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// The developer hook, which no path calls: a round's effect holds the respins or leaves the round and
    /// counts what it paid.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void showGameAnima() override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void removeCustomRespinOverLayer() override;
    /// Its own banner of a new round ("%s_CustomFreespinStart"), with the light burst behind it; free spins
    /// begin as its button closes it.
    void showFreeSpinLayer() override;

    /// What the panel's describe line shows.
    enum class Describe { Normal, FreeSpins, Respins };
    Describe describing() const { return m_describing; }

    // ---- Members that no path of this machine calls.

    /// The jackpot-lock family is `LinkOpenJackpotLocks`, as on Thunder Coins, whose bets lock no tier
    /// either; its prompt names no sound here. Besides, the wave across the pools, whose end can be asked at
    /// once.
    void playWaveAni(bool unlocked);
    void waveMoveAniEnd();
    /// The locked coins play their ending, as at the end of a round's show.
    void animationCallBack();

protected:
    void lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) override;
    /// The banner has closed: the panel counts the respins.
    void showRoundOpened() override;
    void showRoundExtras() override;
    void showCoinLifted(const LinkCollectWalk::Step& step) override;
    void showRewardSpinNum() override;
    void clearRound() override;

private:
    void setTopDescribeLabel(Describe mode);
    void addJackpotIllustrationBoard();
    /// Nothing: the board closes itself.
    void removeJackpotIllustrationBoard();
    /// The show of three to five scatters outside free spins: their copies play over them.
    void showScatterAction();
    /// Three more free spins from a big scatter (effect 89): their banner.
    void showMoreFreeSpins();
    /// The free-spin count changed: the panel shows it, and the queue goes on once it has grown after the
    /// banner of three more.
    void showFreeSpinNum();
    void showFullReelJackpot();
    void fullReelJackpotClosed();
    /// The count-up ticks once a period from a period after its coins' show or its jackpot's popup; its
    /// first coin lifts on the first tick.
    void beginCountUp();

    engine::RefPtr<engine::Node> m_mermaidMenu;
    engine::WeakPtr<engine::Node> m_lightning;
    Describe m_describing = Describe::Normal;
    bool m_fullReelShowing = false;
    /// The banner of three more is up; the queue waits for the count to grow.
    bool m_moreSpinsPending = false;
    int m_shownFreeSpins = 0;
};

using CCbLoaderRorovadArurozavGameLayer = engine::Loader<RorovadArurozavGameLayer>;
