#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/link/LinkFreeSpinBar.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkJackpotNodes.h"
#include "themes/link/LinkOpenJackpotLocks.h"
#include "themes/link/LinkScreen.h"
#include "themes/viziririd/ViziRiridRules.h"

#include <deque>

/// ViziRirid's rules in play.
using GameModeViziRirid = LinkGameMode<ViziRiridRules>;

/// ViziRirid's screen: lightning coins that lock for a round of respins under four live jackpots. The round
/// is the link screen's: covers over the reels, the start banner ("Socre_%s_BonusStart"), the counter bar
/// ("Socre_%s_ReSpinBar"), the count-up that lifts each coin and flies its value to the bar with a jackpot
/// tip for each jackpot coin and the Grand first, and the result popup ("Socre_%s_BonusOver", collected to
/// close the round). Around it: scatter copies that stand over the landed scatters until the next spin and
/// flash when they still promise free spins, the tall wilds (a spin that made one draws no win lines), the
/// styles of the screen and backdrop, and its own plain-win sounds. A coin that lands is lifted above the
/// reels for its landing: outside a round it goes back into its reel after it; the coins of the stop that
/// starts a round and of its respins stay lifted until the next spin, which puts the first back into their
/// reels.
class ViziRiridGameLayer : public LinkScreenWith<GameModeViziRirid>, public LinkOpenJackpotLocks {
public:
    /// The screen's looks: at rest, in free spins or a round, normal play.
    enum Style { kIdle = 0, kFeature = 1, kNormal = 2 };

    ViziRiridGameLayer();
    /// The effects of its rules, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);
    /// The developer hook, which no path calls: a round's effect holds the respins or leaves the round and
    /// counts what it paid.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void showGameAnima() override;
    /// A landing coin's lift: in a round it stays over its cell; otherwise the screen's own lift, kept in
    /// `liftedSymbols` until it is put back.
    void playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline, float seconds,
                                      bool bounces) override;
    /// The lift has played: nothing while the stop starts a round; otherwise the coin goes back.
    void specialSymbolCallBack(engine::Node* symbol) override;
    void showGameSpecialEffect(SymbolLinkTypeTag effect) override;
    void setDisplayVaildLine() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void setBetChangeData() override {}
    /// Its own banner, "Socre_%s_FreeSpinStart" for a new round or "Socre_%s_FreeSpinMore " in a running one,
    /// with its opening sound; free spins begin as its button closes it.
    void showFreeSpinLayer() override;

    /// Plays a style's timelines on the screen and the backdrop; the style in play plays nothing.
    void setLayerStyleType(int style);
    int layerStyle() const { return m_layerStyle; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& scatterCopies() { return landedScatters().all(); }
    /// The coins lifted by their landing outside a round and not yet put back, and those lifted in a round.
    std::size_t liftedCount() const { return m_liftedSymbols.size(); }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& roundLifted() const {
        return m_presentationLifted.all();
    }

    // ---- Members that no path of this machine calls.

    /// Lifts a symbol out of its reel onto the layer above the reels, at the same place over its cell, and
    /// keeps it there until the round's pictures go.
    void addToNpcLayer(SymbolSpriteUnit* symbol);
    /// Opens the Grand's popup for `amount` and clears the rules' mark; the round's own Grand clears it too.
    void startGrandJackpot(std::int64_t amount);
    /// The round's locked coins: back to their rest in their frames, resting, and the ending repeated every
    /// `kEndUnitPeriod` by `animationCallBack` until the next spin stops it.
    void restoreEndRespinUnit();
    void playRespinIdleAnima();
    void playRespinEndUnitAnima();
    void animationCallBack();
    /// The jackpot-lock family is `LinkOpenJackpotLocks` (tags 108 and 107 on the pools' panel): no bet locks
    /// a tier of this machine, so nothing of its play shows them.
    /// A bolt from the round's bar to a tier's pool.
    void jackpotLightningAni(JACKPOT_TYPE tier);
    /// The last bolt, while it shows.
    engine::Node* jackpotBolt() const { return m_jackpotBolt.get(); }
    /// The bolt's result: it goes, and the label of the pool it struck pulses twice, with the coin's landing
    /// sound.
    void lightningResultAni();
    /// The free-spin number display: the free spins' bar ("Socre_%s_MiddlebarFreesspin.ccbi") in
    /// "winMoney", with the free spins left and their total. This machine's own free spins show neither:
    /// their number is the bottom bar's.
    /// Opens the bar and shows the free spins left.
    void showFreeSpinNum();
    void setFreeSpinChangeNum(int count);
    void setFreeSpinTotalNum(int total);
    const LinkFreeSpinBar& freeSpinBar() const { return m_freeSpinBar; }
    /// The big coin's chain, the count-up's last step in free spins on the machines with a big coin over the
    /// middle reels: a long bolt from the centre of those reels to the bar, whose value lands on it, and then
    /// the round's result. This machine's rules draw no big coin (its free spins lock coins on the middle
    /// reel instead), so its count-up never reaches the chain; a big coin given by `setBigCoinValue` is what
    /// it carries.
    void runAnimationBigSpecialSymbol();
    /// The bolt goes.
    void removeFlySymbol(engine::Node* bolt);
    /// The big coin's value lands on the bar, with the bar's landing.
    void linghtningWinShowEffct();
    /// The first value under way is added to what the bar shows.
    void addMoney();
    /// The bar's last show, and the round's result with what it shows.
    void runAnimationBigSpecialSymbolEnd();
    /// The multiple of the big coin that the chain carries; 0: none.
    void setBigCoinValue(int multiple) { m_bigCoinValue = multiple; }
    /// The bolt of the big coin, while it shows.
    engine::Node* bigCoinBolt() const { return m_bigCoinBolt.get(); }
    /// Empty: nothing of this machine's shows a raised value or an end frame.
    void updateRaseLab() {}
    void updateRaseLabString() {}
    void resetNextData() {}
    void addEndFrame() {}

protected:
    void lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting) override;
    /// "Socre_%s_Bonus_Light_b", or its tier's "Socre_%s_Bonus_Light_b%d" for a jackpot coin; in free spins
    /// the coins over the middle reel, which their big symbol holds, take the "fsLight" forms.
    std::string lockedCoinLayout(const specialSymbolRaseInfo& special) const override;
    void clearRound() override;
    void introduceRound() override;
    /// The coins settle into their frames as the banner turns to its close.
    void showBannerTurned() override;
    void showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount) override;
    void showGrand(std::int64_t amount) override;
    void showResult(std::int64_t total) override;

private:
    /// Effect 2: every scatter of the stop has its copy over the reels.
    void copyScatterToTop();
    /// Effect 88, outside free spins: the scatters' celebration.
    void showScatterAction();
    /// Effect 112: in free spins the counter bar makes way; the queue goes on in every case.
    void initFreeSpinMiddleBar();
    int scattersOnGrid() const;
    /// The spin drawn last starts a round (enough coins were placed on it and none is running): known as its
    /// reels turn, before the stop that presents the start.
    bool drawnSpinStartsARound() const;
    /// Before a round's first coins lock: the lifted symbols whose lift has ended go, unless this stop starts
    /// the round (then they stay until the next spin).
    void actionDoneclearSpecialSymbol();
    /// The coins lifted outside a round go back into their reels as the next spin starts.
    void putBackLiftedSymbols();
    void playCoins(const char* timeline);
    /// The round's banner opens.
    void showBannerOpened();

    /// Free spins end: their bar, if it showed, goes, and the pools come back.
    void clearFreeSpinMiddleBar();

    /// The period of the end-of-round unit animation.
    static constexpr float kEndUnitPeriod = 1.0f;

    LinkJackpotNodes m_jackpotNodes{*this, LinkJackpotNodes::Locks::None};
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_liftedSymbols;
    CellOverlays m_presentationLifted{*this};
    int m_layerStyle = kNormal;
    engine::WeakPtr<engine::Node> m_jackpotBolt;
    JACKPOT_TYPE m_boltTier = JACKPOT_MINI;
    LinkFreeSpinBar m_freeSpinBar;
    int m_bigCoinValue = 0;
    /// The big coin's value while its bolt is under way.
    std::deque<std::int64_t> m_pendingAmounts;
    engine::WeakPtr<engine::Node> m_bigCoinBolt;
};

using CCbLoaderViziRiridGameLayer = engine::Loader<ViziRiridGameLayer>;
