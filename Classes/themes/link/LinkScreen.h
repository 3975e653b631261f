#pragma once

#include <array>

#include "machine/screen/ScreenHooks.h"
#include "themes/common/CellOverlays.h"
#include "themes/common/ReelBigWilds.h"
#include "themes/common/ScatterBling.h"
#include "themes/common/ThemeScreen.h"
#include "themes/link/LinkBigSymbolRules.h"
#include "themes/link/LinkCollectWalk.h"
#include "themes/link/LinkCounterBar.h"
#include "themes/link/LinkGameMode.h"
#include "themes/link/LinkJackpotLabels.h"
#include "themes/link/LinkRound.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>

/// The reels' drawing depths of most link machines, for `LinkLook::symbolDepths`: every symbol at 190, the
/// coins over them at 210 and the scatter at its own depth.
std::map<TAG_SYMBOL_TYPE, int> linkSymbolDepths(int scatterDepth);
/// Those depths as a `LinkLook::symbolDepths`, with the scatter at `ScatterDepth`.
template <int ScatterDepth>
std::map<TAG_SYMBOL_TYPE, int> linkSymbolDepthsAt() {
    return linkSymbolDepths(ScatterDepth);
}

/// The effects of a stop whose shows its lines wait for, on the link machines that hold them for the round:
/// 87, the scatters' show and bar, and a round's start, locks and end; then the machine's own, `more`.
std::vector<SymbolLinkTypeTag> linkHeldEffects(std::initializer_list<SymbolLinkTypeTag> more);

/// How a link machine's screen shows its round, in numbers and names; "%s" in a layout or sound is the level
/// key, "{lower}" the key in lower case. What a machine shows in its own way is an override of a step of
/// `LinkScreen` instead.
struct LinkLook {
    /// The coins locked over the reels while a round runs.
    struct Coins {
        /// A coin with a value, which shows value x lines in its label (child 1234 of its layout).
        const char* coin = "Socre_%s_Special_Rase.ccbi";
        /// A jackpot coin, "%d" the tier's number, 1 (Mini) to 4 (Grand); null: the coin's own layout shows
        /// the tier (a lightning coin).
        const char* jackpotCoin = "Socre_%s_Special_Jackpot%d.ccbi";
        /// One jackpot coin a tier, Mini to Grand, named by the tier rather than numbered; a null one:
        /// `jackpotCoin`'s.
        std::array<const char*, 4> jackpotCoinOfTier{};
        /// The jackpot art is laid on the value coin (at z 2) instead of replacing it.
        bool jackpotArtOnCoin = false;
        /// A dark tile under each locked coin (tag 10086, z -1), which goes when the count-up starts (or with
        /// the round's pictures, when `shadowStays`); null: none.
        const char* shadow = nullptr;
        bool shadowStays = false;
        float scale = 1;
        /// Played by the coins that lock on a respin; null: none.
        const char* lands = "actionframe";
        /// Played by the coins of the stop that starts a round; null: none.
        const char* starts = nullptr;
        /// Played by every locked coin as the round's introduction starts; null: none.
        const char* introduced = nullptr;
        /// Played by the locked coins that have it as the introduction ends, before the first respin; null:
        /// none.
        const char* opens = nullptr;
        /// Played by every coin as the round's show ends (effect 132); null: none, the queue only waits
        /// `endingPause`.
        const char* ending = "auto";
        /// The collect redraws each coin into its reel cell with its amount ("1.5K") rather than with
        /// value x lines, and a jackpot coin as its symbol alone.
        bool redrawnWithAmount = false;
        /// A lightning coin: its own layout shows its value or plays its tier
        /// (`LinkCells::showLightningValue`).
        bool lightning = false;
        /// Where a locked coin stands among the other pictures over the reels.
        enum class Depth {
            Stacked,  ///< 1000 less its row: over whatever is lifted there, lower rows over higher.
            ByLayout, ///< The value coin's depth in the reels' table less its row, plus one.
            ByRow,    ///< Its row: higher rows over lower, under the symbols lifted over the reels.
        };
        Depth depth = Depth::Stacked;
    };

    /// The introduction of a round, between its start and its first respin.
    struct Intro {
        /// From the start's coins to the banner.
        float pause = 2.0f;
        /// The banner on the root layer (z 200); null: none.
        const char* banner = nullptr;
        /// Its timeline: the introduction goes on when it ends.
        const char* bannerTimeline = "auto";
        /// Timelines that the banner plays after it, each when the one before ends; null: no more.
        std::array<const char*, 2> thenTimelines{};
        /// The banner closes this many seconds after it opens, whatever its timelines; 0: as they end.
        float bannerSeconds = 0;
        /// With `bannerSeconds`: the banner turns to the first of `thenTimelines`, and the coins settle
        /// (`showBannerTurned`), this many seconds after it opens, whatever its first timeline lasts; 0: it
        /// plays none of them.
        float turnAfter = 0;
        /// Played as the banner shows ("{lower}" the key in lower case), `bannerSoundAfter` seconds after it
        /// opens; null: none.
        const char* bannerSound = nullptr;
        float bannerSoundAfter = 0;
        /// The music of the round, from the banner on; null: the machine's music goes on.
        const char* music = nullptr;
        /// The round's music starts as the banner closes rather than as it opens.
        bool musicAfterBanner = false;
        /// The reels are covered as the banner closes rather than as the round starts.
        bool coversAfterBanner = false;
        /// From the introduction's end to the first respin.
        float toFirstRespin = 0.5f;
        /// From the start's coins locking to the introduction's start (its sound, the stop of the music and
        /// the coins' `Coins::introduced`); `pause` runs from there.
        float startAfter = 0;
        /// Played as the introduction starts; null: none.
        const char* startSound = nullptr;
        /// In free spins their music stops as the introduction starts.
        bool stopsFreeSpinMusic = true;
        /// The machine's music stops as the introduction starts, in free spins or not.
        bool stopsMusic = false;
    };

    /// How a jackpot coin's win is shown as it is collected.
    enum class JackpotCoin {
        WonPopup, ///< The machine's `JackpotWonLayer` of the tier; the walk waits until it closes.
        Tip,      ///< A `JackpotWinTipLayer` ("Socre_%s_JackPotWin.ccbi"); the walk waits until it closes.
        Frame,    ///< "Socre_%s_JackpotWon.ccbi" on the root layer for `frameSeconds`; the walk waits.
        NoPause,  ///< Only the flight; the walk goes on.
    };

    /// What closes a round once every coin is collected.
    enum class Result {
        Popup,    ///< The result popup counts the round's win up and is collected.
        WinPopup, ///< A `CustomRespinWinLayer` shows the round's win and is collected.
        Nothing,  ///< The round ends after `endPause`.
    };

    Coins coins{};
    /// From the round's covers to the start's coins locking, and its introduction after them.
    float lockAfter = 0;
    Intro intro{};
    /// The counter bar in "winMoney"; its layout null for a machine without one.
    LinkCounterBar::Look counterBar{};
    /// The count-up: the order of the walk, its period and each coin's flight.
    LinkCollectWalk::Look walk{};
    /// From the collect (68) to the first step of the count-up.
    float collectPause = 1.0f;
    /// From the close of the Grand's popup to the first coin of the count-up.
    float afterGrandPause = 0;
    /// The counter bar's win counts the round's Grand, from the first coin that lands on it; without, only
    /// the coins (the bottom bar's last win counts the Grand either way).
    bool barCountsGrand = false;
    /// Played as the round is collected, and the counter bar's timeline then; null: none.
    const char* collectSound = nullptr;
    /// The round's music stops as it is collected, until the round's close brings the machine's back.
    bool stopsMusicAtCollect = false;
    const char* collectBar = nullptr;
    /// How the paid round goes into the spin log.
    LinkReport report = LinkReport::Respin;
    /// When the paid round is booked in the odds pool.
    LinkOdds odds = LinkOdds::Always;
    /// The collect queues the round's big or mega win; without, the rules queue it with the round's end.
    bool celebratesAtCollect = true;
    /// On a quest for the machine, the round's start counts a bonus game.
    bool roundIsBonusGame = true;
    /// Played as a jackpot coin's win is shown; null: none.
    const char* jackpotCoinSound = nullptr;
    JackpotCoin jackpotCoin = JackpotCoin::WonPopup;
    /// From a jackpot coin's value landing to the show of its win; the walk waits meanwhile.
    float jackpotCoinAfter = 0;
    float frameSeconds = 2.0f;
    /// While the big coin stands over the middle reels, the frame stands over it, at the centre of its
    /// cells, rather than at the window's centre.
    bool frameOverBigCoin = false;
    Result result = Result::Popup;
    /// Played by the counter bar once every coin is collected; null: none.
    const char* barAfterWalk = "winshow";
    /// The result waits for the end of that timeline.
    bool resultAfterBar = false;
    /// Once every coin is collected the walk queues `LinkScreen::kCountedUp`, which plays `barAfterWalk` and
    /// the result when the queue reaches it; without, they follow the walk at once.
    bool resultByEffect = false;
    /// The result popup's layout; null: "<key>_CustomRespinOver".
    const char* resultPopup = nullptr;
    /// Played as the result shows, `resultSoundAfter` seconds after it opens; null: none.
    const char* resultSound = nullptr;
    float resultSoundAfter = 0;
    /// The pools' panel makes way for the counter bar while a round is shown.
    bool poolsGiveWay = false;
    /// How a landing scatter lights up as its reel stops: a copy over it, for a second.
    enum class ScatterLanding {
        None,
        /// Each gets its copy, which blings with a sound on a reel that still promises free spins.
        WhenPromised,
        /// Outside free spins each gets its copy, which blings.
        OutsideFreeSpins,
        /// Each gets a copy that stays until the next spin, and blings while the scatters of the grid may
        /// still award free spins (`linkScatterFlashes`).
        Counted,
        /// As `Counted`, outside free spins only.
        CountedOutsideFreeSpins,
    };
    ScatterLanding scatterLanding = ScatterLanding::None;
    /// Played by a landing scatter's copy as it blings ("{lower}" the key in lower case).
    const char* scatterLandingSound = "Orchard_bonus_one.mp3";
    /// Played by the show of three to five scatters (`showScatters`); null: none.
    const char* scatterShowSound = nullptr;
    /// The timelines that free spins play on the pools' panel as they start and as they end, beside the
    /// backdrop's, the screen's and the music of the row's free-spin look (`presentation.freeSpinLook`);
    /// null: none.
    const char* freeSpinPools = nullptr;
    const char* freeSpinPoolsBack = nullptr;
    float endPause = 2.0f;
    /// From the coins' ending (effect 132) to the queue going on.
    float endingPause = 0.5f;
    /// The round's close queues the coins' ending (effect 132) half a second later; without, the queue goes
    /// on at once as the round's close comes, with no ending of the coins.
    bool endsWithCoinsEnding = true;
    /// A light burst ("%s" the key) that plays "actionframe" behind each banner and popup of the round, with
    /// "{lower}_popupstart_effect.mp3"; null: none.
    const char* popupLight = nullptr;
    /// The pools' labels under "jackpotLayer".
    LinkJackpotLabels::Look jackpotLabels{};
    /// The first value that the count-up lands counts one winning spin for the quests (their win was counted
    /// with the round's pay).
    bool countsWinningSpin = false;
    /// The music fades out as the round is collected.
    bool fadesOutAtCollect = false;
    /// Played as the round's win popup closes outside free spins ("{lower}" the key in lower case), so that
    /// the music faded out at the collect comes back with the reels; null: the music waits for the next spin.
    /// In free spins their own music comes back as the popup closes, whatever this says.
    const char* musicAsWinPopupCloses = nullptr;
    /// In free spins their music starts again as the round's show closes, as the queue goes on to the round's
    /// wins; without, it waits for the next spin.
    bool freeSpinMusicAtClose = false;
    /// A win below the big win plays the sound of its band ("%d" 1 for up to once the bet, 2 up to three
    /// times, 3 up to five times, 4 above; "{lower}" the key in lower case) and rains coins of this shower;
    /// null and 0: the machine's usual show.
    const char* plainWinSound = nullptr;
    int plainWinShower = 0;
    /// Free spins' start clears `reelStartFlag`, so that the free spins and the first spin after them start
    /// their middle reels without their hop; the spin after that sets it again.
    bool stillReelsAfterFreeSpins = false;
    /// A bought repeat of free spins draws a fresh grid on reels put back to rest.
    bool repeatRedrawsReels = true;
    /// The big coin over the middle reels of a round that it started (on the rules of a free-spin big
    /// symbol), spanning them from the centre of their lowest left cell; its value label is child 1234.
    const char* bigCoin = "Socre_%s_BigSymbol.ccbi";
    float bigCoinScale = 1;
    /// Played by the big coin as it locks.
    const char* bigCoinLocks = "action10_actionframe1";
    /// Played by the big coin as the round's show ends.
    const char* bigCoinEnding = "action10_actionframe4";
    /// The reels' drawing depths of the machine's symbols, handed to every reel as the machine opens and
    /// again as a round starts; null: the reels' own.
    std::map<TAG_SYMBOL_TYPE, int> (*symbolDepths)() = nullptr;
    /// The reels take those depths only as a round starts.
    bool depthsFromFirstRound = false;
    /// A layout's depth in its reel and over it, by name ("%s" the key; with `last`, one layout a number from
    /// `first` to `last` in its "%d"). Layouts not listed lie at 0.
    struct LayoutDepth {
        const char* layout;
        int depth;
        int first = 0;
        int last = 0;
    };
    /// The machine's table of them, handed to the outcome as its screen is made; empty: none.
    std::span<const LayoutDepth> layoutDepths{};
};

/// The screen of a link machine: a round's covers over the reels, its coins locked above them, its
/// introduction and counter bar, the count-up that walks the coins to the bar once the round is paid (with a
/// popup for each jackpot coin and the Grand first), the round's result, and the restart of a bought repeat
/// of free spins. The round is paid in one step at the collect (`LinkRound::credit`); what follows only shows
/// it. A machine derives from `LinkScreenWith<GameMode>`, gives its `LinkLook`, and overrides the steps that
/// it shows in its own way; each override hands the round on by the step named in its comment.
///
/// The effects 66, 67, 68 and 132 are its rows of `ScreenHooks`: `addRoundHooks` adds them, with their
/// settling for the measuring tools.
class LinkScreen : public ThemeScreen {
public:
    /// The count-up has collected every coin, on a machine whose result waits for the queue
    /// (`LinkLook::resultByEffect`).
    static constexpr auto kCountedUp = EFFECT_THEME_114;

    /// Adds the rows of the round's effects to a link machine's rows.
    static void addRoundHooks(ScreenHooks::Rows& rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onCleanup() override;
    /// Takes the last round's coins, covers and bar away at the next spin.
    void showGameAnima() override;
    /// A scatter that lands lights up as `LinkLook::scatterLanding` says.
    void symbolBlingUp(SymbolSpriteUnit* symbol, int row, int reel) override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    /// The stop's tall wilds go as the next spin's reels stop.
    void actionDoneSetGameBgAnima() override;
    /// A win below the big win, by `LinkLook::plainWinSound` and `plainWinShower`.
    void playNormalWinEffect() override;
    /// The result popup was collected.
    void removeCustomRespinOverLayer() override;

    const LinkRound& round() const { return m_round; }
    /// The big coin over the middle reels, while a round that it started is shown.
    SymbolSpriteUnit* bigCoin() const { return m_bigCoin; }
    LinkRules& linkRules() { return linkMode().linkRules(); }
    const LinkCounterBar& counterBar() const { return m_counterBar; }
    /// The round's banner while it plays.
    engine::Node* banner() const { return m_banner.get(); }
    const LinkCollectWalk& walk() const { return m_walk; }
    /// "winMoney", the host of the counter bar; null on a layout without one.
    engine::Node* winMoney() const { return m_winMoneyNode; }
    const LinkJackpotLabels& jackpotLabels() const { return m_jackpotLabels; }
    /// What flew from the coin that lifted last, while it is there.
    engine::Node* lastFlight() const { return m_lastFlight.get(); }
    /// A round is being shown, from its start to the next spin.
    bool showingRound() const { return m_round.running(); }
    /// The last round has been shown to its end; its pictures go at the next spin.
    bool roundShown() const { return m_roundFinished; }

    /// The show of three to five scatters (effect 88): the lightning line show, and outside free spins a copy
    /// of each scatter playing over it until the next spin; the queue goes on after `seconds`, the lines that
    /// it started still playing.
    void showScatters(float seconds);
    /// Outside free spins, a copy of each scatter of the stop plays over it until the next spin.
    void layScatterCopies();

    // ---- The round's steps, as the effects reach them.

    /// Effect 66: counts the bonus game, ends an auto spin, covers the reels (or leaves that to the banner's
    /// close), locks the start's coins and introduces the round.
    void startRound();
    /// Effect 67: locks the stop's new coins and goes on with the respins.
    void lockNewSpecials();
    /// Effect 68: pays the round (once), redraws its coins into the reels and starts the count-up.
    void collectRound();
    /// Effect 132: the round has been shown; the coins play their ending and the queue goes on.
    void endRoundShow();

protected:
    explicit LinkScreen(LinkLook look);

    /// A round, or its respins restored, keeps the entry's music off: the round's end brings it back.
    bool roundHoldsMusic() override;
    /// The machine's rules in play.
    virtual LinkGameModeBase& linkMode() = 0;
    const LinkLook& look() const { return m_look; }

    // ---- Steps a machine may show in its own way.

    /// Locks coins over their cells; the default lays `look().coins`.
    virtual void lockCoins(const std::vector<specialSymbolRaseInfo>& specials, bool starting);
    /// A locked coin's z in the npc layer, by `LinkLook::Coins::depth`.
    int lockedCoinDepth(const MatrixPos& cell) const;
    /// The layout of a jackpot coin of `tier`; empty when the look has none.
    std::string jackpotCoinName(JACKPOT_TYPE tier) const;
    /// The layout of the coin locked over a special: by default the look's coin, or the jackpot coin of its
    /// tier where the look has one of its own.
    virtual std::string lockedCoinLayout(const specialSymbolRaseInfo& special) const;
    /// The introduction after the start's coins are locked: by default the coins play "actionframe", the
    /// banner plays, the round's music starts and the counter bar opens. Ends with `beginRespins()`.
    virtual void introduceRound();
    /// The banner has turned to its closing timeline (`Intro::turnAfter`), or closed without turning: by
    /// default nothing.
    virtual void showBannerTurned() {}
    /// The banner has closed and the counter bar has opened, just before the first respin: by default
    /// nothing.
    virtual void showRoundOpened() {}
    /// The round has just been paid and its coins redrawn into the reels, a `LinkLook::collectPause` before
    /// `showRoundExtras()`: by default nothing.
    virtual void showRoundPaid() {}
    /// Something the round pays besides its coins, shown before the count-up (a full-reel jackpot): the
    /// default has none. Ends with `startCountUp()`.
    virtual void showRoundExtras();
    /// A coin of the count-up lifts (`walk().left()` coins are still to come): by default nothing.
    virtual void showCoinLifted(const LinkCollectWalk::Step& /*step*/) {}
    /// A jackpot coin's win, by `look().jackpotCoin`. Ends with `resumeCountUp()` when the walk waits.
    virtual void showJackpotCoin(JACKPOT_TYPE tier, std::int64_t amount);
    /// The round's Grand, before the count-up. Ends with `resumeCountUp()`.
    virtual void showGrand(std::int64_t amount);
    /// The walk has collected every coin: the result popup, or the end after a pause. Ends with
    /// `finishRound()`.
    virtual void showResult(std::int64_t total);
    /// The coins' ending, on effect 132; the queue goes on after it.
    virtual void playCoinsEnding();
    /// The round's close where no effect 132 follows (`LinkLook::endsWithCoinsEnding` off), as the queue goes
    /// on.
    virtual void closeRound() {}
    /// The round's pictures go; the default takes the coins, covers and bar away.
    virtual void clearRound();
    /// The coins that the count-up walks, in the walk's order: a machine may add its own at the end (a big
    /// coin, paid as the round's first extra).
    virtual void addWalkCoins(std::vector<LinkCollectWalk::Coin>& /*coins*/) {}
    /// The respins left changed: the default shows them on the counter bar.
    virtual void showRewardSpinNum();

    // ---- Steps that hand the round on.

    /// The first respin begins (after the introduction).
    void beginRespins();
    /// Starts the count-up, or the Grand's popup first when the round won it.
    void startCountUp();
    /// A popup that held the count-up has closed.
    void resumeCountUp();
    /// What the round shows before its count-up (the Grand, a full-reel jackpot) joins the bottom bar's last
    /// win as it shows; the coins count up from there.
    void showOnLastWin(std::int64_t amount);
    /// Closes the round's presentation: effect 132 is queued and the queue goes on (at once, with no 132,
    /// where the look says so).
    void finishRound();
    /// The rim of a count-up whose coins land on the last win (`Flight::Rim`) flashes there, as for an amount
    /// that joins it without a coin.
    void flashRimOnLastWin();

    /// The music that goes on after a round: the free spins' in free spins, else the machine's own
    /// (`presentation.entry.music`), faded in.
    void playMusicAfterRound();
    /// A sound of the look ("{lower}" the key in lower case), now or this many seconds later.
    void playSoundAfter(float seconds, const char* name);
    /// A timeline of the free-spin look on the pools' panel; null: none.
    void playPoolsLook(const char* timeline);
    /// The coins of the round, written back into the reels' cells once it is paid.
    void redrawCoinsIntoReels();
    /// Shows on each locked coin the value that its cell's special has now (a round whose specials grow).
    void showCoinValues(const std::vector<specialSymbolRaseInfo>& specials);
    /// The rules of a free-spin big symbol, or null.
    const LinkBigSymbolRules* bigSymbolRules() {
        return dynamic_cast<const LinkBigSymbolRules*>(&linkRules());
    }
    /// When the sound of a stop's tall wilds plays.
    enum class TallWildSound {
        /// Once, as the first that is tall enough to show comes.
        WithTheFirstShown,
        /// Once, as the stop's changes show, whether or not one is tall enough to show.
        ForTheChanges,
        /// Once as the changes show, and once more as each tall wild comes.
        ForTheChangesAndEachShown,
    };
    /// Lays the tall wilds of the stop over their reels ("%s" the key, "%d" the length), each scaled and
    /// playing `timeline` as it comes, and hands the queue back after `seconds`, at once when the stop made
    /// no change: a change of one cell shows nothing and still waits. They leave with their reels.
    void showTallWilds(const std::vector<LinkBigWild>& wilds, const char* layout, const char* timeline,
                       float scale, float seconds, const char* sound,
                       TallWildSound when = TallWildSound::WithTheFirstShown);
    /// What a machine's developer hook (`addLevelModeTestCode`, which no path calls) does with a round's
    /// effect.
    using RoundTestCode = LinkRound::TestCode;
    /// The link machines' developer hook, `LinkRound::followTestRound` on this machine's rules.
    void addRoundTestCode(SymbolLinkTypeTag effect, const RoundTestCode& code);
    /// The copies over the scatters that landed on this stop.
    ScatterBling& landedScatters() { return m_landedScatters; }
    /// Lays a copy over every scatter of the grid, each at the depth of the symbol that it covers, unless at
    /// least so many copies stand already.
    void liftScatters(std::size_t atLeast);
    /// The landed scatters' show: the copies over them (laid unless three stand already) play "actionframe",
    /// and rest on "idleframe" `restAfter` seconds later.
    void playLandedScatters(float restAfter);
    /// Lays `look().popupLight` behind a banner or popup of the round (into its child 135 when it has one).
    void dressPopup(engine::Node& popup);
    /// The machine's numbered free-spin banner: "%s_CustomFreespinLayer_1.ccbi" for a new round (free spins
    /// begin as it closes), or "_2.ccbi" with `added` spins in a running one, which closes itself after
    /// `closesAfter` seconds when that is above 0.
    void showNumberedFreeSpinBanner(bool more, int added, float closesAfter = 0);
    /// Shows or hides the pools' panel, on a machine whose pools make way for the round's bars.
    void showPools(bool shown);
    /// The degrees that a pool's bolt turns off its label, clockwise, for the tier and the label's place
    /// from the bar.
    using BoltTilt = float (*)(JACKPOT_TYPE tier, engine::Vec2 reach);
    /// A bolt ("Socre_%s_Shandian1.ccbi", `length` points long as laid out) from "winMoney" at the label of a
    /// tier's pool, flashing "actionframe" and gone a second later; null without the bolt, the bar or the
    /// label. Turned by `tilt`, it leaves the bar where its slant still strikes the label.
    engine::Node* boltToPool(JACKPOT_TYPE tier, float length, BoltTilt tilt = nullptr);

    LinkRound m_round;
    LinkCounterBar m_counterBar;
    LinkCollectWalk m_walk;
    LinkJackpotLabels m_jackpotLabels;

private:
    void restLandedScatters();
    /// The start's coins lock, and the round is introduced.
    void lockStartCoins();
    /// What the round owes the next launch for its coins on show, the big coin's among them.
    void oweShown();
    void layBigCoin();
    void openBanner();
    /// The banner's next timeline, or its close once it has played them all.
    void bannerTimelineEnded();
    void turnBanner();
    void closeBanner();
    void onCoinCollected(const LinkCollectWalk::Step& step);
    /// The flight of a coin's value to the bar, by `look().walk.flight`.
    void fly(const LinkCollectWalk::Coin& coin);
    /// What a coin's flight is added to: a bolt's holder, else the root layer.
    engine::Node& flightHolder(const LinkCollectWalk::Look& look);
    /// Lays a rim over the last win, scaled by the bottom bar, and takes it away after its flight's time.
    void layRim(engine::Node& rim);
    void onWalkDone();
    /// After the walk: `barAfterWalk`, then the result.
    void showCountedUp();
    void onWinPopupClosed();
    void clearScatterLanding() { m_landedScatters.clear(); }
    void landCountedScatter(const MatrixPos& cell);
    void giveSymbolDepths();
    /// Each reel takes the screen's symbol depths and its dark cover.
    void coverReels();
    void resetNextDataForRespin();
    static void settleRespins(GameMainLayer& screen);
    static void settleRound(GameMainLayer& screen);

    LinkLook m_look;
    engine::RefPtr<engine::Node> m_winMoneyNode;
    engine::RefPtr<engine::Node> m_bigSymbolNode;
    engine::WeakPtr<SymbolSpriteUnit> m_bigCoin;
    ReelBigWilds m_tallWilds{*this};
    engine::WeakPtr<engine::Node> m_banner;
    engine::WeakPtr<engine::Node> m_lastFlight;
    CellOverlays m_shadows{*this};
    CellOverlays m_scatterCopies{*this};
    ScatterBling m_landedScatters;
    std::vector<LinkCollectWalk::Coin> m_walkCoins;
    /// The round has been shown to its end; the next spin takes its pictures away.
    bool m_roundFinished = false;
    bool m_grandShown = false;
    /// The last win before the round was credited, and what the round showed before its count-up: the
    /// bottom bar counts the coins up from their sum.
    std::int64_t m_lastWinBeforeRound = 0;
    std::int64_t m_shownBeforeCountUp = 0;
    bool m_winPopupShown = false;
    /// The banner's follow-up timelines played so far.
    std::size_t m_bannerStep = 0;
    /// Free spins have just ended: the next spin still starts without the hop.
    bool m_fsOverPending = false;
};

/// A link screen that owns its rules in play, a `LinkGameMode<Rules>` or a machine's own; `Base` is
/// `LinkScreen` or a screen that several machines share.
template <class Mode, class Base = LinkScreen>
class LinkScreenWith : public Base {
public:
    using Base::Base;

    bool init() override {
        if (!Base::init()) {
            return false;
        }
        this->setGameMode(&m_mode);
        return true;
    }

    Mode& rules() { return m_mode; }
    const Mode& rules() const { return m_mode; }

protected:
    LinkGameModeBase& linkMode() override { return m_mode; }

private:
    Mode m_mode;
};
