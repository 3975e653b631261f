// Olympus Bolts (VuvedIveru): coins lock for a round of respins that pays once, a big coin over the middle
// reels in free spins starts a round of its own, and the Major and Grand are locked below a bet.

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "jackpots/JackPotCenter.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "state/Config.h"
#include "state/LevelMap.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/Pixels.h"
#include "themes/vuvediveru/VuvedIveruGameLayer.h"
#include "tools/driver/MissRecord.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

using namespace machine;

namespace {

constexpr const char* kKey = "VuvedIveru";

/// The first node under `node`, itself included, that goes by `name`.
engine::Node* named(engine::Node& node, std::string_view name) {
    if (node.name() == name) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (engine::Node* found = named(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

class VuvedIveruTest : public LinkMachineTest {
protected:
    void SetUp() override { open(kKey); }

    static VuvedIveruGameLayer& machine() { return dynamic_cast<VuvedIveruGameLayer&>(screen()); }
    static const VuvedIveruRules& rules() { return machine().rules().rules(); }

    /// Plays at the lowest total bet of `from` or more, raising the player's level until its bets reach it.
    static bool betFrom(std::int64_t from) {
        for (int level = gameState().getCurrLevelIdx(); level <= LevelMap::getTotalLevelNum(); ++level) {
            gameState().setCurrLevelIdx(level, false);
            const int bets = static_cast<int>(Config::SharedConfig()->getBetCoinNum().size());
            for (int bet = 0; bet < bets; ++bet) {
                gameState().setLastBetValueIdx(bet);
                if (totalBet() >= from) {
                    return true;
                }
            }
        }
        return false;
    }

    /// The words that show in `node`, each of its visible labels down a path of visible nodes.
    static std::string shownWords(const engine::Node& node) {
        if (!node.isVisible()) {
            return "";
        }
        std::string words;
        if (const auto* text = dynamic_cast<const engine::Label*>(&node); text && !text->text().empty()) {
            words = text->text();
        }
        for (const auto& child : node.children()) {
            const std::string more = shownWords(*child);
            words += words.empty() || more.empty() ? more : " / " + more;
        }
        return words;
    }
};

TEST_F(VuvedIveruTest, SixCoinsStartARoundThatEachNewCoinKeepsGoingAndThatPaysOnceAndTheNextSpinIsPlain) {
    planRound(6, 10, 2);
    const std::int64_t before = coins();
    const int chords = engine::Audio::shared().timesPlayed("music_vuvediveru_freespin_over.mp3");
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return machine().counterBar().isOpen() && !paid().amounts.empty(); }, 10));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "") << "the collect stops the round's music";
    EXPECT_EQ(engine::Audio::shared().timesPlayed("music_vuvediveru_freespin_over.mp3"), chords + 1);
    const engine::Node* pools = machine().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_NE(pools, nullptr);
    EXPECT_TRUE(machine().counterBar().isOpen());
    EXPECT_TRUE(pools->isVisible()) << "the pools stay on show beside the round's bar";
    ASSERT_TRUE(finishTheRound());
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(10));
    EXPECT_EQ(paid().total, 10 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + paid().total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(machine().counterBar().shownWin(), paid().total) << "the bolts carried every coin to the bar";
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end()) << testing::PrintToString(counts);

    // A losing spin: no big win drawn at random holds it, nor hides a payment of the round in its own.
    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), after - totalBet());
    EXPECT_FALSE(machine().showingRound());
    EXPECT_TRUE(pools->isVisible());
}

TEST_F(VuvedIveruTest, TheRoundsShowEndsThreeAndAHalfSecondsAfterItsCountWithNoEndingOfItsCoins) {
    // Seven coins of one bet each: no big win to celebrate.
    planRound(6, 7, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 60));
    ASSERT_TRUE(waitUntil([] { return !machine().walk().running(); }, 60));
    MissRecord& misses = MissRecord::listen();
    misses.take();
    // From the count's end (the bar's "winshow") to the queue running empty, which opens the spin's gate.
    int frames = 0;
    ASSERT_TRUE(waitUntil(
        [&frames] {
            ++frames;
            return screen().spinState().m_bEffectCallBackOver;
        },
        10))
        << "a win's popup holds the queue: " << (find<BigAndMegaLayer>() != nullptr);
    EXPECT_NEAR(frames / 60.0, 3.5, 2.0 / 60) << frames << " frames";
    EXPECT_THAT(missedTimelines(misses.take()), testing::IsEmpty()) << "no coin is asked for an ending";
    for (const auto& coin : machine().round().coins()) {
        EXPECT_EQ(coin->getFirstNode()->runningTimeline(), "") << "the coins rest as they were counted";
    }
    ASSERT_TRUE(finishTheRound());
}

TEST_F(VuvedIveruTest, ARoundPlannedAboveFourteenEndsInTheGrandWhichOpensBeforeAnyCoinIsCounted) {
    landCoins(15);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(paid().total, 15 * 2 * totalBet())
        << "a window filled at the start is paid there, with no plan";
    EXPECT_EQ(coins(), before - totalBet() + paid().total);

    planRound(6, 15, 3);
    // No scatter lands in the round: a coin does not land on one, and the plan's last coins would be cut.
    drawNoScatters();
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitFor<JackpotGrandWinLayer>()) << "the Grand opens first";
    EXPECT_EQ(machine().counterBar().shownWin(), 0) << "no coin has been counted yet";
    ASSERT_TRUE(finishTheRound());
    EXPECT_GT(paid().grand, 0);
    EXPECT_EQ(paid().total, 15 * 2 * totalBet() + paid().grand);
    EXPECT_EQ(machine().counterBar().shownWin(), 15 * 2 * totalBet())
        << "the round's bar counts its coins alone";
}

TEST_F(VuvedIveruTest, BelowTheBetsThatOpenThemAMajorOrGrandCoinLandsAsAMiniAndTheBarShowsTheLocks) {
    const std::int64_t bet = totalBet();
    ASSERT_LT(bet, VuvedIveruGameLayer::kMajorFrom) << "the first bet is a low one";
    EXPECT_TRUE(machine().majorLocked());
    EXPECT_TRUE(machine().grandLocked());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(9)); // every coin drawn a Grand
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_FALSE(rules().roundSpecials().empty());
    for (const specialSymbolRaseInfo& coin : rules().roundSpecials()) {
        EXPECT_EQ(coin.jackpotType, JACKPOT_MINI) << "locked tiers land as the Mini";
    }
    // As the first coin lifts, its pool's bolt flashes with its own.
    ASSERT_TRUE(waitUntil([] { return machine().walk().lifted() > 0; }, 60));
    EXPECT_TRUE(machine().poolBoltShown());
    EXPECT_TRUE(machine().nodes().m_jackpotLayer->child<engine::Node>(106)->isVisible())
        << "it points at a pool on show";
    ASSERT_TRUE(finishTheRound());
}

// Each coin's bolt strikes with one of two sounds, a look that the game's draws know nothing of: the count-up
// takes no value of the game's stream, so the spins after it draw as they would have, however far it ran.
TEST_F(VuvedIveruTest, TheCountUpsStrikesDrawNothingThatTheSpinsAfterItDraw) {
    planRound(6, 7, 1); // seven coins, none a jackpot
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    const std::uint32_t next = engine::rng().peek(0);
    ASSERT_TRUE(waitUntil([] { return machine().walk().lifted() > 0; }, 10));
    ASSERT_TRUE(waitUntil([] { return !machine().walk().running(); }, 30));
    EXPECT_EQ(machine().walk().lifted(), 7U);
    EXPECT_EQ(engine::rng().peek(0), next) << "the walk drew from the game's stream";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(VuvedIveruTest, ACoinsBoltStandsAboveTheBarAndAJackpotCoinsComesDownAsItsPoolsLeaningBoltStrikes) {
    // The bolt's art is this long as laid out, from the bar up.
    constexpr float kPoolBoltLength = 230;
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return machine().walk().running() && machine().lastFlight(); }, 60));
    const engine::Node* bar = machine().winMoney();
    ASSERT_NE(bar, nullptr);
    // It stands in the bar, over what the bar shows.
    ASSERT_EQ(machine().lastFlight()->parent(), bar);
    EXPECT_EQ(machine().lastFlight()->zOrder(), 9999999);
    // On the bar's win, which stands on the bar's line under the title, clear of it.
    const engine::Node* win = machine().counterBar().landing();
    ASSERT_NE(win, nullptr);
    const engine::Vec2 onWin = bar->toLocal(win->worldPosition());
    EXPECT_GT(onWin.x, 0);
    EXPECT_LT(onWin.y, 0);
    const engine::Vec2 above = machine().lastFlight()->position();
    EXPECT_NEAR(above.x, onWin.x, 0.01);
    EXPECT_NEAR(above.y, onWin.y + 20, 0.01);
    ASSERT_TRUE(finishTheRound());

    // At this bet every jackpot coin is a Mini.
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6));
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return machine().poolBoltShown(); }, 60));
    const engine::Vec2 onBar = machine().lastFlight()->position();
    EXPECT_NEAR(onBar.y, onWin.y, 0.01) << "the coin's bolt comes down onto the bar's win";
    const engine::Node* bolt = machine().poolBolt();
    const engine::Node* mini = machine().jackpotLabels().label(JACKPOT_MINI);
    ASSERT_NE(mini, nullptr);
    const engine::Vec2 reach = bar->toLocal(mini->worldPosition());
    const float straight = std::atan2(reach.x, reach.y) * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(bolt->rotation() - straight, VuvedIveruGameLayer::poolBoltTilt(JACKPOT_MINI, reach), 0.01);
    const engine::Vec2 tip = bolt->toWorld({0, kPoolBoltLength}) - mini->worldPosition();
    EXPECT_LT(std::hypot(tip.x, tip.y), 1.0f) << "leaning, it still strikes its label";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(VuvedIveruTest, EachCoinsBoltReachesJustAboveItAndTheCellsNearTheBarHaveTheShortOne) {
    planRound(6, 12, 3);
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    const auto coinsAt = lockedCoins();
    std::vector<SeenBolt> bolts;
    ASSERT_TRUE(finishTheRound([&] { noteBolts(bolts); }));
    ASSERT_EQ(bolts.size(), coinsAt.size());
    const engine::Node& root = rootLayer();
    int shortOnes = 0;
    for (const SeenBolt& bolt : bolts) {
        // It stands 20 points above the bar, and so ends 20 points above its coin.
        const engine::Vec2 tip = root.toLocal(bolt.tip) - engine::Vec2{0, 20};
        const auto coin = std::ranges::min_element(
            coinsAt, {}, [&](const auto& at) { return (root.toLocal(at.first) - tip).length(); });
        EXPECT_LT((root.toLocal(coin->first) - tip).length(), 2.0f) << "a bolt ends over its coin";
        const bool nearBar = LinkCollectWalk::nearBar(coin->second, 5);
        EXPECT_EQ(bolt.artLength < 300, nearBar) << coin->second.x << "," << coin->second.y;
        shortOnes += nearBar ? 1 : 0;
    }
    EXPECT_GT(shortOnes, 0);
    EXPECT_LT(shortOnes, static_cast<int>(bolts.size()));
}

TEST(VuvedIveruPoolBoltTest, APoolsBoltLeansTenDegreesTowardsTheUprightAndTheMinorsAndMajorsTenMore) {
    struct Case {
        JACKPOT_TYPE tier;
        engine::Vec2 reach;
        float tilt;
    };
    for (const Case& pool : {Case{JACKPOT_GRAND, {-300, 150}, 10}, Case{JACKPOT_MAJOR, {-100, 150}, 20},
                             Case{JACKPOT_MINOR, {100, 150}, -20}, Case{JACKPOT_MINI, {300, 150}, -10},
                             Case{JACKPOT_MINI, {0, 150}, 10}, Case{JACKPOT_MINOR, {-100, 150}, 0},
                             Case{JACKPOT_MAJOR, {100, 150}, 0},
                             // Beside the bar, level with it or just above, a label is struck straight.
                             Case{JACKPOT_GRAND, {-470, -8}, 0}, Case{JACKPOT_MAJOR, {-280, 40}, 0},
                             Case{JACKPOT_MINI, {470, 0}, 0}}) {
        EXPECT_EQ(VuvedIveruGameLayer::poolBoltTilt(pool.tier, pool.reach), pool.tilt)
            << "tier " << pool.tier << " at " << pool.reach.x;
    }
}

/// Below the bet that opens it, a drawn Grand lands as the tier that the bet does open: the Mini below the
/// Major's bet, the Major below the Grand's. Its coin wins that tier's pool, paid once with the round, and
/// the pools above it stay unwon.
TEST_F(VuvedIveruTest, AGrandCoinWinsThePoolOfTheTierThatItsBetOpensOnce) {
    struct Case {
        std::int64_t from;
        JACKPOT_TYPE tier;
    };
    JackPotCenter& pools = *JackPotCenter::getInstance();
    setCoins(std::int64_t{1} << 40);
    for (const Case& c : {Case{0, JACKPOT_MINI}, Case{VuvedIveruGameLayer::kMajorFrom, JACKPOT_MAJOR},
                          Case{VuvedIveruGameLayer::kGrandFrom, JACKPOT_GRAND}}) {
        SCOPED_TRACE(c.from);
        ASSERT_TRUE(betFrom(c.from));
        machine().setBetChangeData();
        landCoins(6);
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(9)); // every coin drawn a Grand
        // A pool that grows past its maximum during the round wraps back towards its minimum; started at
        // the minimum, each pool only grows while the round plays. Grown a little first, so that a coin paid
        // the bare minimum still falls short.
        for (const JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_MINOR, JACKPOT_MAJOR, JACKPOT_GRAND}) {
            pools.resetCurrentJackpotData(kKey, tier, true);
        }
        wait(30);
        const std::int64_t pool = pools.valueInPlay(kKey, c.tier);
        const std::int64_t grand = pools.valueInPlay(kKey, JACKPOT_GRAND);
        const std::int64_t before = coins();
        const int level = gameState().getCurrLevelIdx();
        std::vector<int> counts;
        ASSERT_TRUE(playUntilPaid(counts));
        landCoins(0);
        ASSERT_TRUE(finishTheRound());
        ASSERT_FALSE(rules().roundSpecials().empty());
        for (const specialSymbolRaseInfo& coin : rules().roundSpecials()) {
            EXPECT_EQ(coin.jackpotType, c.tier);
        }
        const LinkPayout& payout = paid();
        ASSERT_FALSE(payout.amounts.empty());
        EXPECT_GE(payout.amounts.front(), pool) << "the first coin wins its tier's pool";
        if (c.tier != JACKPOT_GRAND) {
            EXPECT_THAT(payout.amounts, testing::Each(testing::Lt(grand))) << "no coin wins the locked Grand";
        }
        EXPECT_EQ(payout.total, coinsPaid(payout) + payout.grand);
        // A bet that high may raise the player's level, whose reward comes on top.
        std::int64_t rewards = 0;
        for (int passed = level; passed < gameState().getCurrLevelIdx(); ++passed) {
            rewards += Config::SharedConfig()->getPassLevelHaveRewrad(passed);
        }
        EXPECT_EQ(coins(), before - totalBet() + payout.total + rewards) << "the round is paid once";
    }
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(VuvedIveruTest,
       ABetThatOpensTheMajorClearsItsMarkWithItsPromptAndThePanelShinesOnceItHasShownTheLocks) {
    engine::Node* panel = machine().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_NE(panel, nullptr);
    wait(6);
    const int bets = static_cast<int>(Config::SharedConfig()->getBetCoinNum().size());
    for (int bet = gameState().getLastBetValueIdx();
         bet < bets && totalBet() < VuvedIveruGameLayer::kMajorFrom; ++bet) {
        gameState().setLastBetValueIdx(bet);
    }
    ASSERT_GE(totalBet(), VuvedIveruGameLayer::kMajorFrom);
    ASSERT_LT(totalBet(), VuvedIveruGameLayer::kGrandFrom);
    machine().setBetChangeData();
    EXPECT_FALSE(machine().majorLocked());
    EXPECT_TRUE(machine().grandLocked());
    EXPECT_TRUE(machine().locks().promptShown());
    EXPECT_EQ(machine().locks().promptTier(), JACKPOT_MAJOR);
    EXPECT_TRUE(machine().locks().promptUnlocked());
    EXPECT_EQ(panel->runningTimeline(), "unlocked") << "the panel plays the Major's opening";
    wait(panel->timelineDuration("unlocked") + 0.1f);
    EXPECT_EQ(panel->runningTimeline(), "guang") << "the panel shines once it has shown the locks";
    machine().setBetChangeData();
    EXPECT_EQ(panel->runningTimeline(), "guang") << "the same bet again changes nothing";
}

TEST_F(VuvedIveruTest, TheWaveSweepsThePoolsRightAsATierOpensAndLeftFromFurtherOffAsOneCloses) {
    const float width = engine::visibleSize().width;
    setCoins(std::int64_t{1} << 40);
    struct Case {
        std::int64_t bet;
        float from;
        float to;
    };
    // Up to the Major's bet, then down again: the closing wave starts a window further off than it was laid.
    for (const Case& c : {Case{VuvedIveruGameLayer::kMajorFrom, -width, width}, Case{0, 2 * width, -width}}) {
        SCOPED_TRACE(c.bet);
        if (c.bet == 0) {
            gameState().setLastBetValueIdx(0);
        } else {
            ASSERT_TRUE(betFrom(c.bet));
        }
        machine().setBetChangeData();
        engine::Node* wave = machine().locks().wave();
        ASSERT_NE(wave, nullptr);
        EXPECT_FLOAT_EQ(wave->x(), c.from);
        wait(1);
        EXPECT_NEAR(wave->x(), (c.from + c.to) / 2, width * 0.05f) << "halfway in a second";
        EXPECT_TRUE(wave->isVisible());
        wait(1.1f);
        EXPECT_FLOAT_EQ(wave->x(), c.to);
        EXPECT_FALSE(wave->isVisible()) << "hidden once across";
    }
}

TEST_F(VuvedIveruTest, ABetThatStaysAmongTheHighestKeepsTheMarksOffAndPlaysNoPromptNorPanelUnlock) {
    engine::Node* panel = machine().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(betFrom(VuvedIveruGameLayer::kGrandFrom));
    machine().setBetChangeData();
    ASSERT_FALSE(machine().grandLocked());
    wait(6);
    const std::string shining = panel->runningTimeline();
    ASSERT_NE(shining, "unlocked");
    ASSERT_TRUE(betFrom(totalBet() + 1)) << "a higher bet";
    const int heard = engine::Audio::shared().timesPlayed("music_vuvediveru_jackpot_unlock.mp3");
    machine().setBetChangeData();
    EXPECT_FALSE(machine().majorLocked());
    EXPECT_FALSE(machine().grandLocked());
    EXPECT_EQ(panel->runningTimeline(), shining) << "nothing opened or closed";
    EXPECT_EQ(engine::Audio::shared().timesPlayed("music_vuvediveru_jackpot_unlock.mp3"), heard);
}

TEST_F(VuvedIveruTest, ABigCoinInFreeSpinsStartsARoundThatPaysItsMultipleIntoTheFreeSpinsWin) {
    // The daily free-spin task's prize stays out of the balance that the round must leave unmoved.
    finishDailyWinTasks();
    ASSERT_TRUE(enterFreeSpins());
    EXPECT_FALSE(gameState().spin.reelStartFlag) << "free spins start their reels without the hop";
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ASSERT_NO_FATAL_FAILURE(playABigCoinRoundToItsCollect());
    EXPECT_FALSE(machine().freeSpinBarShown()) << "the round's bar stands in its place";
    int bigCoinLifts = 0;
    ASSERT_TRUE(finishTheRound([&bigCoinLifts] {
        const SymbolSpriteUnit* coin = machine().bigCoin();
        bigCoinLifts += coin && coin->getFirstNode()->runningTimeline() == "actionframe" ? 1 : 0;
    }));
    EXPECT_TRUE(machine().freeSpinBarShown()) << "it stands again as the round's show ends";
    ASSERT_THAT(paid().extras, testing::SizeIs(1)) << "no full-reel jackpot on this machine";
    const std::int64_t bet = paid().amounts.front() / 2;
    EXPECT_EQ(paid().extras.front(), 3 * bet);
    EXPECT_EQ(paid().total, coinsPaid(paid()) + paid().extras.front());
    EXPECT_EQ(coins(), balance) << "the round's coins wait for the end of free spins";
    EXPECT_EQ(bigCoinLifts, 0) << "the big coin plays nothing as its value flies, and keeps its face";
    EXPECT_EQ(lastWin(), before + paid().total);
}

TEST_F(VuvedIveruTest, TheBigCoinStandsAtThreeQuartersOfItsLayoutOverTheMiddleReelsAsTheReelsBigSymbolDoes) {
    finishDailyWinTasks();
    ASSERT_TRUE(enterFreeSpins());
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_BONUS));
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(1));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
    ASSERT_TRUE(waitUntil([] { return machine().bigCoin() != nullptr; }));
    // The window of the middle reels, from the first one's foot to the last one's head.
    const Config& config = *Config::SharedConfig();
    const engine::Vec2 foot = machine().reelLayer(1)->toWorld({0, 0});
    const engine::Vec2 head =
        machine().reelLayer(3)->toWorld({config.getReelWidth(), config.getReelHeigth()});
    const auto spans = [&](const engine::Node* node) {
        const auto area = engine::drawnArea(node);
        ASSERT_TRUE(area);
        EXPECT_NEAR(area->minX(), foot.x, 1);
        EXPECT_NEAR(area->minY(), foot.y, 1);
        EXPECT_NEAR(area->maxX(), head.x, 1);
        EXPECT_NEAR(area->maxY(), head.y, 1);
    };
    SymbolSpriteUnit* coin = machine().bigCoin();
    EXPECT_FLOAT_EQ(coin->scale(), 0.75f);
    {
        SCOPED_TRACE("the round's big coin");
        spans(coin);
    }
    // The reels' own big coin of the stop, under it: the first reel of them carries it in its window.
    const SymbolSpriteUnit* onReels = nullptr;
    for (const auto& child : machine().reelLayer(1)->children()) {
        const auto* symbol = dynamic_cast<const SymbolSpriteUnit*>(child.get());
        const auto area = engine::drawnArea(symbol);
        if (symbol && symbol->isVisible() && symbol->getCCBName() == coin->getCCBName() && area &&
            area->minY() < head.y) {
            onReels = symbol;
        }
    }
    ASSERT_NE(onReels, nullptr);
    EXPECT_FLOAT_EQ(onReels->scale(), 0.75f);
    {
        SCOPED_TRACE("the reels' big coin");
        spans(onReels);
    }
}

TEST_F(VuvedIveruTest, ABigScatterAddsThreeToTheBarsTotalAndABoughtRepeatShowsTheScattersTotalAgain) {
    ASSERT_TRUE(enterFreeSpins());
    EXPECT_TRUE(machine().freeSpinBarShown()) << "the free spins have their bar";
    const int total = machine().shownFreeSpinTotal();
    ASSERT_GT(total, 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCATTER));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(machine().shownFreeSpinTotal(), total + 3);
    engine::post(FeatureMessage::kRepeatOwnRound);
    EXPECT_EQ(machine().shownFreeSpinTotal(), total);
}

TEST_F(VuvedIveruTest, SixSmallCoinsInFreeSpinsPayNoBigCoinAndARoundOnTheLastFreeSpinIsPaidFirst) {
    // A drawn retrigger would cap the coins of the spin it lands on, however the grid is rigged after.
    drawNoScatters();
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(playUntilStarted());
    ASSERT_TRUE(finishTheRound());
    EXPECT_FALSE(rules().bigCoinRound());
    EXPECT_THAT(paid().extras, testing::IsEmpty());
    for (int spin = 0; spin < 30 && lineLogic().getFreeSpinCount() > 1; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid()));
    }
    ASSERT_EQ(lineLogic().getFreeSpinCount(), 1);
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playUntilStarted(1));
    EXPECT_FALSE(find<RewardFreespinOver>()) << "free spins wait for the round";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<RewardFreespinOver>() != nullptr; }));
    EXPECT_EQ(unpaidWin(), before + paid().total);
}

TEST_F(VuvedIveruTest, TheUncalledPromptSetUpHidesItsItemAndThePoolBoltsEndLeavesNone) {
    ASSERT_TRUE(machine().locks().promptShown()) << "the Grand's prompt stands as the machine opens";
    machine().initJackpotUnlokPrompt();
    EXPECT_FALSE(machine().locks().promptShown());
    machine().lightningResultAni();
    EXPECT_FALSE(machine().poolBoltShown());
}

TEST_F(VuvedIveruTest, TheLockPromptKeepsItsWordsWhileItFadesOutAndThenShowsNothing) {
    // A full window wins the Grand at any bet (above): the lock tells of the coins that it lowers.
    engine::Node* prompt = named(screen(), "jackpotLockPrompt");
    ASSERT_NE(prompt, nullptr);
    engine::Node* item = prompt->child<engine::Node>(109);
    ASSERT_NE(item, nullptr);
    // As a bet closes the Grand, and then as the prompt closes.
    item->playTimeline(LinkJackpotLocks::promptTimeline(JACKPOT_GRAND, false, true));
    wait(0.5f);
    EXPECT_EQ(item->opacity(), 255);
    EXPECT_EQ(shownWords(*item), "BET MORE FOR GRAND COINS");
    item->playTimeline(LinkJackpotLocks::promptTimeline(JACKPOT_GRAND, false, false));
    wait(0.1f);
    ASSERT_GT(item->opacity(), 0) << "still fading out";
    EXPECT_EQ(shownWords(*item), "BET MORE FOR GRAND COINS") << "the plate never stands empty";
    wait(0.5f);
    EXPECT_EQ(item->opacity(), 0) << "faded out, words and plate together";
}

TEST_F(VuvedIveruTest, ARestartInTheMiddleOfARoundComesBackToAPlainMachine) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(12));
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Respinning; }, 60));
    const std::int64_t owed = unpaidWin();
    EXPECT_GT(owed, 0) << "the coins on show are owed";
    ASSERT_TRUE(restart());
    wait(4);
    EXPECT_EQ(coins(), before - totalBet() + owed) << "of the round, only the coins on show are paid";
    EXPECT_FALSE(gameState().respin.isInRespinMode);
    landCoins(0);
    const std::int64_t afterRestart = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntil(reelsTurn, 5));
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(coins(), afterRestart - totalBet()) << "the next spin is a plain one, for its bet";
}

} // namespace

namespace {

// The pools stand two a side of the title, Grand over Major and Minor over Mini, within the frame's width:
// in a row they reached past the frame's ends and hid the towers that its top raises at its corners, on the
// design's window and on a 4:3 one.
using VuvedIveruHeaderTest = LinkMachineTest;

TEST_F(VuvedIveruHeaderTest, ThePoolsStandBetweenTheTowersAtTheFramesTopCorners) {
    constexpr float kTower = 80; // Of the frame's own points, the towers' width less their step down.
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        open("VuvedIveru");
        expectThePoolsBetweenTheFramesTowers(kTower);
        quit();
    }
}

/// The rows, from the top of the window down, between which `node` draws anything of its own on screen: the
/// first and the last that differ as the scene is drawn with it shown and hidden.
std::optional<std::pair<int, int>> drawnRows(engine::Offscreen& surface, engine::Node& node) {
    node.setVisible(false);
    const engine::Image without = drawScene(surface);
    node.setVisible(true);
    const engine::Image with = drawScene(surface);
    std::optional<std::pair<int, int>> rows;
    for (int row = 0; row < with.height(); ++row) {
        for (int column = 0; column < with.width(); ++column) {
            if (with.pixel(column, row) != without.pixel(column, row)) {
                rows = std::pair{rows ? rows->first : row, row};
                break;
            }
        }
    }
    return rows;
}

/// The box of pixels, columns and rows from the window's top left, that `nodes` draw of their own on screen:
/// those that differ as the scene is drawn with them shown and hidden.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;
};

std::optional<PixelBox> drawnBox(engine::Offscreen& surface, const std::vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) {
        node->setVisible(false);
    }
    const engine::Image without = drawScene(surface);
    for (engine::Node* node : nodes) {
        node->setVisible(true);
    }
    const engine::Image with = drawScene(surface);
    std::optional<PixelBox> box;
    for (int row = 0; row < with.height(); ++row) {
        for (int column = 0; column < with.width(); ++column) {
            if (with.pixel(column, row) != without.pixel(column, row)) {
                if (!box) {
                    box = PixelBox{column, row, column, row};
                }
                box = PixelBox{std::min(box->left, column), box->top, std::max(box->right, column), row};
            }
        }
    }
    return box;
}

engine::Node* tagged(engine::Node& node, int tag) {
    if (node.tag() == tag) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (engine::Node* found = tagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

/// The title's plate in the header: the sprite as large as the title's banner.
engine::Node* titlePlate(engine::Node& node) {
    constexpr engine::Size kBanner{372, 64};
    if (dynamic_cast<engine::Sprite*>(&node) && node.size() == kBanner) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (engine::Node* found = titlePlate(*child)) {
            return found;
        }
    }
    return nullptr;
}

// Stacked two a side of the title, the pools crowded it on a 4:3 window: the title's mascot at its end met
// the Grand and the Major and their padlocks, and the Major's and the Mini's name tabs met the boxes above
// them. Then the tabs stood a pixel or two under those boxes, on their rims to the eye, and the mascot almost
// at the Major's padlock. The Grand's padlock, over its plate, stood eight points from its figure's last
// digit, close by it to the eye.
TEST_F(VuvedIveruHeaderTest, ThePoolsStandClearOfOneAnotherAndOfTheTitlesMascot) {
    // Of the design's points, kept between the title's banner and the pools beside it, between a pool's box
    // and the name tab of the pool under it, and between a locked pool's figure and its padlock.
    constexpr float kTitleClearance = 30;
    constexpr float kTabClearance = 9;
    constexpr float kLockClearance = 14;
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        open("VuvedIveru");
        const ScreenNodes& nodes = screen().nodes();
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        ASSERT_TRUE(nodes.m_jackpotLayer && nodes.m_header);
        engine::Node* plate = titlePlate(*nodes.m_header);
        ASSERT_NE(plate, nullptr);
        const auto title = drawnBox(*surface, {plate});
        // The Grand, the Major, the Minor and the Mini; the Grand's and the Major's padlocks, shown at the
        // opening bet, go with them.
        std::vector<PixelBox> pools;
        for (const int tag : {102, 103, 104, 105}) {
            engine::Node* label = tagged(*nodes.m_jackpotLayer, tag);
            ASSERT_TRUE(label && label->parent());
            std::vector<engine::Node*> parts{label->parent()};
            if (engine::Node* lock = tag < 104 ? tagged(*nodes.m_jackpotLayer, tag + 5) : nullptr) {
                parts.push_back(lock);
                const auto figure = drawnBox(*surface, {label});
                const auto padlock = drawnBox(*surface, {lock});
                ASSERT_TRUE(figure && padlock) << tag;
                const float scale = nodes.m_spriteInvalidReel->worldBounds().size.width /
                                    nodes.m_spriteInvalidReel->size().width;
                EXPECT_GE(padlock->left - figure->right, kLockClearance * scale)
                    << "the padlock by " << dynamic_cast<engine::Label*>(label)->text();
            }
            const auto box = drawnBox(*surface, parts);
            ASSERT_TRUE(box) << tag;
            pools.push_back(*box);
        }
        ASSERT_TRUE(title);
        const engine::Rect frame = nodes.m_spriteInvalidReel->worldBounds();
        const float scale = frame.size.width / nodes.m_spriteInvalidReel->size().width;
        EXPECT_GE(pools[1].top - pools[0].bottom, kTabClearance * scale)
            << "the Major's name on the Grand's box";
        EXPECT_GE(pools[3].top - pools[2].bottom, kTabClearance * scale)
            << "the Mini's name on the Minor's box";
        const float clearance = kTitleClearance * scale;
        for (const int left : {0, 1}) {
            EXPECT_GE(title->left - pools[left].right, clearance) << "pool " << left << " on the title";
        }
        for (const int right : {2, 3}) {
            EXPECT_GE(pools[right].left - title->right, clearance) << "pool " << right << " on the title";
        }
        quit();
    }
}

TEST_F(VuvedIveruHeaderTest,
       TheUpperPoolsNamesStandUnderTheTopBarAndTheLockPromptLeavesTheTitleAndTheReelsInView) {
    for (const float width : {1370.0f, 1024.0f}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        open("VuvedIveru");
        const ScreenNodes& nodes = screen().nodes();
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        ASSERT_TRUE(nodes.m_jackpotLayer && nodes.m_spriteShotTop);
        const auto bar = drawnRows(*surface, *nodes.m_spriteShotTop);
        nodes.m_spriteShotTop->setVisible(false);
        const auto pools = drawnRows(*surface, *nodes.m_jackpotLayer);
        nodes.m_spriteShotTop->setVisible(true);
        ASSERT_TRUE(bar && pools);
        EXPECT_GT(pools->first, bar->second)
            << "the Grand's and the Minor's names' tabs, whole under the bar";

        // The Grand's prompt stands as the machine opens, clear of the title: the parts of the header but the
        // pools.
        ASSERT_TRUE(dynamic_cast<VuvedIveruGameLayer&>(screen()).locks().promptShown());
        const auto prompt = engine::drawnArea(named(screen(), "jackpotLockPrompt"));
        ASSERT_TRUE(prompt);
        std::vector<const engine::Node*> parts{nodes.m_header.get()};
        int titleParts = 0;
        while (!parts.empty()) {
            const engine::Node* part = parts.back();
            parts.pop_back();
            if (part == nodes.m_jackpotLayer.get()) {
                continue;
            }
            if (named(const_cast<engine::Node&>(*part), "jackpotLayer") != nullptr) {
                for (const auto& child : part->children()) {
                    parts.push_back(child.get());
                }
            } else if (const auto title = engine::drawnArea(part)) {
                ++titleParts;
                EXPECT_FALSE(title->intersects(*prompt))
                    << "the prompt from " << prompt->minY() << " to " << prompt->maxY()
                    << " up over the title's " << title->minY() << " to " << title->maxY();
            }
        }
        EXPECT_GT(titleParts, 0);
        // Nor over the reels: it stands on the frame's rail under them, beside the bet.
        const Config& config = reelConfig();
        for (int reel = 0; reel < config.getReelColumnNum(); ++reel) {
            const engine::Node* unit = screen().reelUnit(reel);
            ASSERT_NE(unit, nullptr);
            // A cell's symbol stands a few points inside the reel's box.
            constexpr float kInset = 4;
            const engine::Vec2 corner = unit->toWorld({kInset, kInset});
            const engine::Vec2 far =
                unit->toWorld({config.getReelWidth() - kInset, config.getReelHeigth() - kInset});
            const engine::Rect inner{corner.x, corner.y, far.x - corner.x, far.y - corner.y};
            EXPECT_FALSE(prompt->intersects(inner))
                << "the prompt from " << prompt->minY() << " to " << prompt->maxY() << " up over reel "
                << reel << ", from " << inner.minY() << " to " << inner.maxY();
        }
        // On the narrow rail its words still read as large as the bet's, also at the narrow window.
        engine::Node* item = named(screen(), "jackpotLockPrompt")->child<engine::Node>(109);
        ASSERT_NE(item, nullptr);
        item->playTimeline(LinkJackpotLocks::promptTimeline(JACKPOT_GRAND, false, true));
        wait(0.5f);
        engine::Label* words = nullptr;
        for (const auto& child : item->children()) {
            if (auto* text = dynamic_cast<engine::Label*>(child.get()); text && text->isVisible()) {
                words = text;
            }
        }
        ASSERT_NE(words, nullptr);
        const auto letters = drawnRows(*surface, *words);
        ASSERT_TRUE(letters);
        // Rows from the capitals' tops to their feet, outline and all: 12 drew them too small to read at 4:3.
        constexpr int kLegible = 16;
        EXPECT_GE(letters->second - letters->first + 1, kLegible) << words->text();
        quit();
    }
}

} // namespace
