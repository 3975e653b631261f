// Pharaoh's Bolt (ZiDozez): coins lock for a round of respins that pays once, and in free spins a big symbol
// stands over the three middle reels: a big special there starts a round and pays with it.

#include "engine/audio/Audio.h"
#include "engine/scene/DrawnArea.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/Pixels.h"
#include "themes/zidozez/ZiDozezGameLayer.h"

#include <algorithm>

using namespace machine;

namespace {

// Rigs the level rows that draw coins, values and the big symbol, spins, and follows the round
// through its stages: coins lock, the tip shows, the counter bar opens, respins run, and the
// collect sends bolts to the bar before the round is paid. In free spins, six coins fill the
// window and go straight to the collect. A rigged row stays in force for later draws, so the tests
// set it before the spin that needs it and usually reset it once the round has begun.
class ZiDozezTest : public LinkMachineTest {
protected:
    void SetUp() override {
        open("ZiDozez");
        // Later tests cast the screen to this type by reference, which would throw on another
        // type. This check gives a readable failure first.
        ASSERT_NE(dynamic_cast<ZiDozezGameLayer*>(&screen()), nullptr) << "the machine's own screen";
        // Pins the big special's value; the test that lands one expects it to pay five bets.
        setRow(&CsvLevelsInfo::vecRandomBigOneSymbolRase, always(5));
    }

    static const ZiDozezRules& rules() { return dynamic_cast<const ZiDozezRules&>(linkRules()); }
};

// The values straddle two steps: 99,999,999,999 keeps full size and one more gives 0.9, while
// 99,999,999,999,999 still gives 0.9 and one more gives 0.75. The scale is a static function, so
// no machine is opened.
TEST(ZiDozezPools, EachLabelShrinksAsItsOwnPoolGrowsLong) {
    const std::array<std::int64_t, 4> pools{99'999'999'999, 100'000'000'000, 99'999'999'999'999,
                                            100'000'000'000'000};
    EXPECT_FLOAT_EQ(ZiDozezGameLayer::poolScale(JACKPOT_MINI, pools), 1.0f);
    EXPECT_FLOAT_EQ(ZiDozezGameLayer::poolScale(JACKPOT_MINOR, pools), 0.9f);
    EXPECT_FLOAT_EQ(ZiDozezGameLayer::poolScale(JACKPOT_MAJOR, pools), 0.9f);
    EXPECT_FLOAT_EQ(ZiDozezGameLayer::poolScale(JACKPOT_GRAND, pools), 0.75f);
}

TEST_F(ZiDozezTest, SixCoinsStartARoundThatPaysOnceAndTheNextSpinIsAPlainOne) {
    const SlotReelLayer& reel = *screen().reelLayer(0);
    // Higher numbers are drawn later, so the order from the top is scatter, special, wild.
    EXPECT_EQ(reel.getSymbolTypeZoderMap(SYMBOL_SCATTER), 211) << "the scatter is drawn over everything";
    EXPECT_EQ(reel.getSymbolTypeZoderMap(SYMBOL_SPECIAL_1), 210);
    EXPECT_EQ(reel.getSymbolTypeZoderMap(SYMBOL_WILD), 193);
    planRound(6, 8, 1);
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    // Stops the rigged coins before the round ends, or the plain spin below could start another
    // round.
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    const LinkPayout& payout = paid();
    // Eight coins at two bets each. With a bet of 100 the round pays 1600, and the balance ends
    // 1500 above where it began, because only the first spin was charged.
    EXPECT_EQ(payout.total, 8 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());

    // Measured again after the round, so a second payment of the same round would show up as extra
    // coins here.
    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
}

TEST_F(ZiDozezTest, TheRoundsMusicFollowsItsTipAndItsEndSoundsOverTheBar) {
    constexpr const char* kStart = "music_zidozez_goin_lightning.mp3";
    const engine::Audio& audio = engine::Audio::shared();
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    // The start sound is compared with this earlier count, so only a new play can satisfy the
    // checks.
    const int started = audio.timesPlayed(kStart);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !linkScreen().round().coins().empty(); }, 30));
    EXPECT_EQ(audio.timesPlayed(kStart), started) << "the start sounds half a second after the coins lock";
    // The two waits bracket the half second: silent at 0.3, then heard by 0.7 at the latest.
    wait(0.3f);
    EXPECT_EQ(audio.timesPlayed(kStart), started);
    EXPECT_TRUE(waitUntil([&] { return audio.timesPlayed(kStart) == started + 1; }, 0.4f));
    ASSERT_TRUE(waitUntil([] { return linkScreen().banner() != nullptr; }, 30));
    EXPECT_NE(audio.currentMusic(), "music_zidozez_lightning_bg.mp3")
        << "the round's music waits for the tip";
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    EXPECT_EQ(audio.currentMusic(), "music_zidozez_lightning_bg.mp3");
    // The long limit leaves room for the whole run of respins before the collect.
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    // Zero as the collect begins and one after the round has finished, so the sound belongs to the
    // end and plays once.
    EXPECT_EQ(audio.timesPlayed("music_zidozez_linghtning_over_win.mp3"), 0);
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(audio.timesPlayed("music_zidozez_linghtning_over_win.mp3"), 1)
        << "once the last bolt has landed";
}

TEST_F(ZiDozezTest, TheBarPlaysItsCountAsItShowsOneAndTheCollectStopsTheMusicForItsChord) {
    constexpr const char* kChord = "music_zidozez_freespin_over.mp3";
    const engine::Audio& audio = engine::Audio::shared();
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    const engine::Node* bar = linkScreen().winMoney()->child<engine::Node>(112);
    ASSERT_TRUE(bar);
    EXPECT_NE(bar->runningTimeline(), "freespinnum") << "not as the bar opens";
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().shownCount() == 1; }, 1));
    EXPECT_EQ(bar->runningTimeline(), "freespinnum") << "as it counts its first respin";
    landCoins(0);
    // The free spins' end uses this same sound file, so the chord is recognised by its count going
    // up rather than by its name alone.
    const int chords = audio.timesPlayed(kChord);
    ASSERT_TRUE(waitUntil([&] { return audio.timesPlayed(kChord) > chords; }, 120));
    // Read as soon as the chord is noticed; music that was still fading out would show its name
    // here.
    EXPECT_EQ(audio.currentMusic(), "") << "the round's music stops for the chord, with no fade";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(ZiDozezTest, AJackpotCoinsPopupOpensASecondAndAHalfAfterItsBoltStarts) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6)); // every coin a Mini
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    // The bolt's start is the zero of the timing. No popup at 1.3 seconds and one by 1.7 brackets
    // the second and a half.
    ASSERT_TRUE(waitUntil([] { return linkScreen().lastFlight() != nullptr; }, 10));
    wait(1.3f);
    EXPECT_FALSE(find<JackpotWonLayer>()) << "the bolt has landed, the popup waits";
    EXPECT_TRUE(waitUntil([this] { return find<JackpotWonLayer>() != nullptr; }, 0.4f));
    ASSERT_TRUE(finishTheRound());
}

TEST_F(ZiDozezTest, ARoundInsideFreeSpinsStartsTheirMusicAgainAsItsShowCloses) {
    constexpr const char* kMusic = "sound_zidozez_freespin_bg.mp3";
    const engine::Audio& audio = engine::Audio::shared();
    ASSERT_TRUE(enterFreeSpins());
    // Coins worth the bet each: short of a big win, whose own music would follow the round.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    // Free spins have a value row of their own, so both rows are set to keep the round small
    // wherever its coins are drawn.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(0));
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(6));
    ASSERT_TRUE(playUntilStarted());
    ASSERT_TRUE(waitUntil(collecting, 120)) << describe();
    ASSERT_TRUE(waitUntil([&] { return audio.currentMusic().empty(); }, 5)) << "the collect stops it";
    // Stops on either event, so if the reels turned before the music came back, the wait would
    // still end and the check on reelsTurn below would report it.
    ASSERT_TRUE(tapPopupsUntil([&] { return audio.currentMusic() == kMusic || reelsTurn(); })) << describe();
    // Confirms the premise: six coins at one bet each make 6 bets, under the 8 checked here.
    ASSERT_LT(paid().total, 8 * totalBet());
    EXPECT_FALSE(reelsTurn()) << "before the next free spin";
    EXPECT_TRUE(linkScreen().roundShown());
    ASSERT_TRUE(finishTheRound());
}

TEST_F(ZiDozezTest, TheRoundsTipStrikesBeforeTheFirstRespinAndEachCoinsBoltCarriesItToTheBar) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().banner() != nullptr; }, 30));
    EXPECT_EQ(linkScreen().banner()->runningTimeline(), "tanchu");
    EXPECT_FALSE(linkScreen().counterBar().isOpen()) << "the middle bar opens once the tip has gone";
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 10));
    EXPECT_FALSE(linkScreen().banner());
    landCoins(0);
    // Each coin's value is carried to the bar by a bolt stretched from it, on the screen.
    std::vector<engine::WeakPtr<engine::Node>> bolts;
    ASSERT_TRUE(finishTheRound([&] {
        // Runs repeatedly while the round plays and collects bolts as they appear. The weak
        // pointers let finished bolts go, and a new node at a reused address is not mistaken for
        // an old one.
        for (engine::Node* node : findAll<engine::Node>()) {
            const bool seen =
                std::ranges::any_of(bolts, [node](const auto& bolt) { return bolt.get() == node; });
            // Other nodes may run a timeline of the same name; being a direct child of the screen
            // and stretched in height is what marks a bolt.
            if (!seen && node->parent() == &screen() && node->runningTimeline() == "actionframe" &&
                node->scaleY() != 1) {
                bolts.emplace_back(node);
            }
        }
    }));
    EXPECT_EQ(bolts.size(), linkRules().paidSpecials().size());
}

TEST_F(ZiDozezTest, EachBoltReachesItsCoinAndTheCellsNearTheBarHaveTheShortOne) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9)); // the whole window
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    // The positions are noted before the bolts are followed, so each tip can be matched to the
    // place where a coin was locked.
    const auto coinsAt = lockedCoins();
    std::vector<SeenBolt> bolts;
    ASSERT_TRUE(finishTheRound([&] { noteBolts(bolts); }));
    ASSERT_EQ(bolts.size(), coinsAt.size());
    int shortOnes = 0;
    for (const SeenBolt& bolt : bolts) {
        // Finds the coin nearest to the bolt's tip; the distance check then allows only a small
        // error.
        const auto coin = std::ranges::min_element(
            coinsAt, {}, [&](const auto& at) { return (at.first - bolt.tip).length(); });
        EXPECT_LT((coin->first - bolt.tip).length(), 2.0f) << "a bolt ends on its coin";
        // Near the bar means reels 1 to 3 in row 1 or above. A coin at row 1, reel 2 takes the
        // short bolt, while row 0, reel 2 and row 1, reel 0 take the long one.
        const bool nearBar = coin->second.y >= 1 && coin->second.y <= 3 && coin->second.x >= 1;
        EXPECT_EQ(bolt.artLength < 200, nearBar) << coin->second.x << "," << coin->second.y;
        shortOnes += nearBar ? 1 : 0;
    }
    // Both lengths must occur, or the check in the loop would have tested only one side of the
    // rule.
    EXPECT_GT(shortOnes, 0);
    EXPECT_LT(shortOnes, static_cast<int>(bolts.size()));
}

TEST_F(ZiDozezTest, SixCoinsBesideTheBigSymbolFillTheWindowAndArePaidOnThatStopWithoutTheBigSpecial) {
    ASSERT_TRUE(enterFreeSpins());
    EXPECT_EQ(textOf("freeSpinsLeft"), std::to_string(lineLogic().getFreeSpinCount()))
        << "the pools' panel counts the free spins left";
    // The free spins' win so far, to which the round's pay is added.
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playUntilStarted());
    // No waiting here: the collect must already be running when the spin's stop has been played,
    // so no respin came between.
    ASSERT_TRUE(collecting()) << "the stop that started the round filled the window and paid it";
    EXPECT_FALSE(rules().bigCoinRound());
    ASSERT_TRUE(finishTheRound());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(paid().total, 6 * 2 * totalBet())
        << "no big special is paid with six coins, whatever multiple was drawn last";
    // The pay stays in the free spins' unpaid win. With a bet of 100, 6 * 2 * 100 adds 1200 to it.
    EXPECT_EQ(unpaidWin(), before + 6 * 2 * totalBet());
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
}

TEST_F(ZiDozezTest, ABigSpecialOverTheMiddleReelsStartsARoundAndIsPaidWithIt) {
    ASSERT_TRUE(enterFreeSpins());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_BONUS)); // the big special
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(0));
    // One ordinary coin beside the big special, far short of six, so it is the big special that
    // starts the round.
    landFreeCoins(1);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    // Both rows are reset before the respins and later free spins draw from them, or more coins
    // and big specials could change the total.
    landFreeCoins(0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_1));
    // The spin may be reported as played just before or just after the round starts running, so
    // either state is accepted.
    ASSERT_TRUE(rules().startsRound() || rules().roundRunning());
    ASSERT_TRUE(waitUntil(collecting, 120));
    EXPECT_TRUE(rules().bigCoinRound());
    std::vector<SeenBolt> bolts;
    ASSERT_TRUE(finishTheRound([&] { noteBolts(bolts); }));
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t big = 5 * totalBet();
    // Two bets for the ordinary coin and five for the big one: 700 with a bet of 100.
    EXPECT_EQ(paid().total, 2 * totalBet() + big);
    // The big coin's bolt comes last, the long one, from the middle of the middle reels.
    ASSERT_EQ(bolts.size(), 2U);
    // The cell's position is given in this layer's own space and must be turned into world space
    // before it is compared with a bolt's tip.
    engine::Node* npc = screen().getNpcLayer();
    const engine::Vec2 centre = npc->toWorld(screen().getSymbolMatrixPosChangeNpcLayerPos(1, 2));
    EXPECT_LT((bolts.back().tip - centre).length(), 2.0f);
    EXPECT_GT(bolts.back().artLength, 200);
}

TEST_F(ZiDozezTest, TheBoardKeepsTheFreeSpinsTotalAndABigScatterRaisesItByThree) {
    ASSERT_TRUE(enterFreeSpins());
    auto& machine = dynamic_cast<ZiDozezGameLayer&>(screen());
    const int awarded = lineLogic().getFreeSpinCount();
    EXPECT_EQ(machine.freeSpinTotal(), awarded);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(machine.freeSpinTotal(), awarded) << "a spin played raises nothing";
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCATTER));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    // Put back while the banner still holds the game, so the next free spin cannot draw a second
    // big scatter.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_1));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10) && tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    // Two free spins have been played and three added. From 10 awarded, 11 are left and the total
    // is 13, while the kept total stays at 10.
    EXPECT_EQ(lineLogic().getFreeSpinCount(), awarded - 2 + 3);
    EXPECT_EQ(machine.freeSpinTotal(), awarded + 3);
    EXPECT_EQ(textOf("freeSpinsLeft"), std::to_string(awarded + 1));
    EXPECT_EQ(machine.keptFreeSpinTotal(), awarded) << "a bought repeat starts from the spins awarded";
}

TEST_F(ZiDozezTest, OnlyTheStopOfTheLastFreeSpinSoundsTheirEnd) {
    constexpr const char* kOver = "music_zidozez_freespin_over.mp3";
    const engine::Audio& audio = engine::Audio::shared();
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    // Plays all but one of the free spins, so the silence checked after the loop covers each stop
    // before the last.
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    EXPECT_EQ(audio.timesPlayed(kOver), 0);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(audio.timesPlayed(kOver), 1);
}

TEST_F(ZiDozezTest, ARoundStartedOnTheLastFreeSpinEndsTheFreeSpinsOnlyOnceItIsPaid) {
    // A drawn retrigger would cap the coins of the spin it lands on, however the grid is rigged after.
    drawNoScatters();
    ASSERT_TRUE(enterFreeSpins());
    const std::int64_t before = lastWin();
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    // The result must not show while a free spin is left, or the wait for it below would prove
    // nothing.
    ASSERT_FALSE(find<RewardFreespinOver>());
    // Set only for the last spin; set earlier, the coins would start a round on one of the losing
    // spins.
    landFreeCoins(6);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    EXPECT_TRUE(collecting()) << "six coins fill the window on the last free spin too";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    // The earlier spins all lose, so the round's twelve bets are the whole difference from the win
    // noted at the start.
    EXPECT_EQ(unpaidWin(), before + 6 * 2 * totalBet()) << "the result pays the round with the free spins";
}

TEST_F(ZiDozezTest, AJackpotInARoundInsideFreeSpinsHoldsTheWalkForItsCollectAndTheFreeSpinsGoOnAfter) {
    drawNoScatters();
    ASSERT_TRUE(enterFreeSpins());
    // One free spin goes to the round and one to the check after it, which leaves at least one for
    // the loop at the end.
    ASSERT_GE(lineLogic().getFreeSpinCount(), 3);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6)); // every coin a Mini
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(6));
    landFreeCoins(6);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    landFreeCoins(0);
    // Noted once the round's own spin has been counted, so the popup must leave it unchanged and
    // the next free spin must lower it by one.
    const int left = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(waitUntil([this] { return find<JackpotWonLayer>() != nullptr; }, 120)) << describe();

    // The popup waits for the player, and so does everything behind it.
    wait(60);
    EXPECT_TRUE(find<JackpotWonLayer>()) << "no jackpot popup closes by itself";
    EXPECT_TRUE(collecting());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left);

    ASSERT_TRUE(finishTheRound()) << describe();
    ASSERT_TRUE(playNextSpin(losingGrid())) << "the free spins go on once the walk has ended";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left - 1);
    // The limit keeps a machine that adds spins from looping for ever. A spin that cannot be
    // played ends the loop early, and the last check decides whether the result came.
    for (int spin = 0; spin < 30 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    EXPECT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; })) << describe();
}

TEST_F(ZiDozezTest, TheUncalledLockPromptAndPoolBoltShowWhenAskedThoughNoBetLocksATier) {
    auto& machine = dynamic_cast<ZiDozezGameLayer&>(screen());
    // Asking for the top lock changes nothing visible here, as neither tier is locked afterwards.
    // The prompt is therefore driven by direct calls, in the order build, show, close, hide.
    machine.setTopJackpotLockState(JACKPOT_GRAND);
    EXPECT_FALSE(machine.locks().grandLocked() || machine.locks().majorLocked());
    machine.initJackpotUnlokPrompt();
    EXPECT_FALSE(machine.locks().promptShown()) << "its item waits hidden";
    machine.updateJackpotPromptItemShowAni(JACKPOT_GRAND, false, false);
    EXPECT_TRUE(machine.locks().promptShown());
    EXPECT_EQ(machine.locks().promptTier(), JACKPOT_GRAND);
    ASSERT_NE(machine.locks().wave(), nullptr) << "a wave crosses the pools";
    EXPECT_EQ(machine.locks().wave()->parent(), screen().nodes().m_jackpotLayer);
    machine.updateJackpotPromptItemCloseAni();
    machine.hideJackpotPrompt();
    EXPECT_FALSE(machine.locks().promptShown());

    machine.jackpotLightningAni(JACKPOT_MAJOR);
    ASSERT_NE(machine.jackpotBolt(), nullptr) << "a short bolt strikes the Major's pool";
    // Ends the strike; the bolt must be gone afterwards and not merely hidden, since the pointer
    // is checked for null.
    machine.lightningResultAni();
    EXPECT_EQ(machine.jackpotBolt(), nullptr);
    machine.freespinGameMainAni();
    EXPECT_EQ(screen().runningTimeline(), "freespin_action");
}

} // namespace

TEST_F(ZiDozezTest, ABigScattersBannerOfThreeMoreHoldsTheFreeSpinsUntilItClosesOnTheNewCount) {
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(playNextSpin(losingGrid()));
    // Read after one free spin, so the scatter's spin takes it down by one more. From 9 left, the
    // board shows 8 under the banner and 11 once it closes.
    const int left = lineLogic().getFreeSpinCount();
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCATTER));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_1));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << "the big scatter's banner";
    EXPECT_TRUE(shows("MORE FREE SPINS"));
    EXPECT_EQ(textOf("spintimes"), "3");
    wait(20);
    EXPECT_NE(find<CustomFreeSpinLayer>(), nullptr) << "the banner waits for its button";
    EXPECT_FALSE(reelsTurn()) << "no free spin starts under the banner";
    EXPECT_EQ(textOf("freeSpinsLeft"), std::to_string(left - 1))
        << "the board tells the new count at the close";
    ASSERT_TRUE(tapLabel("START"));
    // The new count is read only after the banner has gone, because the board still shows the old
    // one while it is up.
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() == nullptr; }, 5));
    EXPECT_EQ(textOf("freeSpinsLeft"), std::to_string(left - 1 + 3));
    EXPECT_TRUE(waitUntil(reelsTurn, 10)) << "the free spins go on";
}

TEST_F(ZiDozezTest, TheBigSymbolOfTheLastFreeSpinStaysUntilTheNextSpinWithNoCellShowingThroughIt) {
    drawNoScatters();
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    // The cells of the middle reels that show, and whether the big symbol stands on them.
    const auto shownUnder = [] {
        // Three letters for each reel, from reel 1 to 3 and row 0 to 2 within it. A missing cell
        // is written like a hidden one, as neither shows through the big symbol.
        std::string shown;
        for (int reel = 1; reel <= 3; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const SymbolSpriteUnit* cell = screen().reelLayer(reel)->getSpUnitInRow(row);
                shown += cell && cell->isVisible() ? 'v' : '-';
            }
        }
        return shown;
    };
    // The big symbol spans three reels but is held as a child of the first of them, so only reel 1
    // is asked.
    const auto standing = [] { return screen().reelLayer(1)->child(ReelTag::kHeldSymbol) != nullptr; };
    // Includes the last free spin, unlike the loops above, because the symbol it leaves is the one
    // followed into the base game.
    for (int spin = 1; spin <= awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
        ASSERT_TRUE(standing()) << spin;
        EXPECT_EQ(shownUnder(), "---------") << "free spin " << spin << " of " << awarded;
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>() && tapMember("item_collect") && waitUntilIdle());
    EXPECT_TRUE(standing()) << "the big symbol stays on the base game until the next spin";
    EXPECT_EQ(shownUnder(), "---------");
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(standing());
    EXPECT_EQ(shownUnder(), "vvvvvvvvv") << "the next spin clears it and shows its own cells";
}
