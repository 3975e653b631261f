// Thunder Coins (ViziRirid): coins lock for a round of respins, and the round pays once.

#include "engine/core/Clock.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "reels/ReelParts.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/effects/LinkCells.h"
#include "state/AmountText.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/viziririd/ViziRiridGameLayer.h"
#include "tools/driver/RandomTapper.h"

#include <functional>

using namespace machine;

namespace {

constexpr const char* kViziRirid = "ViziRirid";

class ViziRiridTest : public LinkMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(kViziRirid));
        finishDailyWinTasks();
        // Every coin is worth twice the bet; spins land the coins that a test asks for, or none.
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        landCoins(0);
        // Spins draw no scatters: a coin never lands on one, so a scatter drawn where the round meant a coin
        // to land leaves it out. A test that wants scatters puts them on the grid.
        drawNoScatters();
    }

    static ViziRiridGameLayer& machine() { return dynamic_cast<ViziRiridGameLayer&>(screen()); }
    /// The label of a tier's pool, however deep the panel lays it.
    static engine::Label* poolLabel(JACKPOT_TYPE tier) {
        const std::function<engine::Label*(const engine::Node&)> find = [&](const engine::Node& node) {
            for (const auto& child : node.children()) {
                if (child->tag() == 105 - tier) {
                    if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                        return label;
                    }
                }
                if (engine::Label* found = find(*child)) {
                    return found;
                }
            }
            return static_cast<engine::Label*>(nullptr);
        };
        const engine::Node* layer = screen().nodes().m_jackpotLayer;
        return layer ? find(*layer) : nullptr;
    }
    static const LinkRules& rules() { return machine().rules().rules(); }

    /// Presses spin and plays the round to its end, its mega win collected, noting each change of the respins
    /// left: a respin lowers them as it starts.
    bool playToTheEnd(std::vector<int>& counts) {
        return playUntilPaid(counts) && collectTheCelebration() && waitUntilIdle();
    }

    /// The round's count-up, its Grand and jackpot tips, its result popup and a big win's celebration wait
    /// for the player.
    bool collectTheCelebration() { return finishTheRound(); }

    /// Notes what each coin of a kind reads as it runs through the reels: the bare ones by their layouts.
    static void noteRunningCoins(TAG_SYMBOL_TYPE kind, int& seen, std::vector<std::string>& bare) {
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            for (const auto& node : screen().reelLayer(reel)->parts().feed.nodes()) {
                if (node->symbolType() != kind) {
                    continue;
                }
                ++seen;
                if (LinkCells::shownValue(*node).empty()) {
                    bare.push_back(node->getCCBName());
                }
            }
        }
    }
};

TEST_F(ViziRiridTest, ThirteenCoinsStartARoundThatEachNewCoinKeepsGoingAndThatPaysOnceWithTheGrand) {
    drawNoScatters(); // a scatter keeps its cell from the coins, and the fifteenth coin needs every cell
    landCoins(13);
    // The round ends with the window full: fifteen coins, above fourteen the Grand.
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(15));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playToTheEnd(counts));
    landCoins(0);

    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(15));
    EXPECT_GT(paid.grand, 0);
    EXPECT_EQ(paid.total, 15 * 2 * totalBet() + paid.grand);
    EXPECT_EQ(coins(), before - totalBet() + paid.total) << "the respins cost nothing, and no line pays";
    EXPECT_LT(JackPotCenter::getInstance()->valueInPlay(kViziRirid, JACKPOT_GRAND), paid.grand)
        << "the Grand starts again once won";
    EXPECT_EQ(savedCoins(), coins());
    // A respin that brought a coin set the count back to three before the window filled.
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end()) << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);

    // The round's bar stands in the pools' place until the next spin clears it.
    const engine::Node* pools = machine().jackpotLabels().panel();
    ASSERT_NE(pools, nullptr);
    EXPECT_TRUE(machine().counterBar().isOpen());
    EXPECT_FALSE(pools->isVisible());

    // The next spin is a plain one: nothing of the round is paid again.
    const std::int64_t after = coins();
    startSpin(losingGrid()); // one that nothing it draws can hold up
    EXPECT_FALSE(machine().counterBar().isOpen());
    EXPECT_TRUE(pools->isVisible()) << "the pools come back as the next spin starts";
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
}

TEST_F(ViziRiridTest, ARoundMarkedForTheGrandPaysItsGrandCoinsFirstAndThenTheGrand) {
    drawNoScatters(); // a scatter keeps its cell from the coins, and the fifteenth coin needs every cell
    planRound(13, 15, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(9)); // every coin is a Grand
    std::vector<int> counts;
    ASSERT_TRUE(playToTheEnd(counts));
    landCoins(0);
    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(paid.amounts, testing::SizeIs(15));
    EXPECT_GT(paid.amounts.front(), paid.grand) << "the first Grand coin wins the pool";
    EXPECT_EQ(paid.amounts.back(), paid.grand) << "the round's Grand pays what the pool started again from";
}

// The Grand opens before any coin is counted and joins the round's win at once: the bar and the bottom bar
// count the coins up from it, so that the bar ends on what the round paid.
TEST_F(ViziRiridTest, TheBarAndTheBottomBarCountTheCoinsUpFromTheGrand) {
    drawNoScatters(); // a scatter keeps its cell from the coins, and the fifteenth coin needs every cell
    planRound(13, 15, 1);
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitFor<JackpotWinTipLayer>(30)) << "the Grand opens on the jackpot tip " << describe();
    const engine::Label* bottomWin = find<engine::Label>("font_last_win_value");
    ASSERT_TRUE(bottomWin);
    EXPECT_EQ(bottomWin->text(), AmountText::changeNumToString(lastWin() - coinsPaid(paid())))
        << "the Grand joins the last win as it shows";
    ASSERT_TRUE(tapPopupsUntil([] { return machine().counterBar().shownWin() > 0; }));
    const LinkPayout& round = paid();
    ASSERT_GT(round.grand, 0);
    ASSERT_THAT(round.amounts, testing::SizeIs(15));
    EXPECT_EQ(machine().counterBar().shownWin(), round.grand + round.amounts.front());
    EXPECT_EQ(bottomWin->text(),
              AmountText::changeNumToString(lastWin() - (coinsPaid(round) - round.amounts.front())))
        << "every coin but the first is still to land";
    ASSERT_TRUE(tapPopupsUntil([] { return !machine().walk().running(); }));
    EXPECT_EQ(machine().counterBar().shownWin(), round.total);
    ASSERT_TRUE(finishTheRound() && waitUntilIdle());
}

// The Grand shows on the jackpot tip of the Grand's tier, as a jackpot coin does, not on the Grand's own
// layer.
TEST_F(ViziRiridTest, TheGrandOpenedByHandShowsItsPopupAndClearsTheRoundsMark) {
    planRound(13, 15, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Respinning; }, 60));
    landCoins(0);
    ASSERT_TRUE(rules().grandMarked()) << "fifteen planned coins end in the Grand";
    machine().startGrandJackpot(5'000'000);
    EXPECT_FALSE(rules().grandMarked());
    EXPECT_TRUE(waitFor<JackpotWinTipLayer>());
    EXPECT_EQ(find<JackpotGrandWinLayer>(), nullptr);
}

TEST_F(ViziRiridTest, ASymbolLiftedOntoTheLayerAboveTheReelsStaysOverItsCell) {
    SymbolSpriteUnit* symbol = machine().reelLayer(2)->getSpUnitInRow(1);
    ASSERT_NE(symbol, nullptr);
    const MatrixPos cell = symbol->getSymbolPos();
    machine().addToNpcLayer(symbol);
    EXPECT_EQ(symbol->parent(), machine().getNpcLayer());
    EXPECT_EQ(symbol->getSymbolPos(), cell);
    EXPECT_EQ(symbol->position(), machine().getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
    EXPECT_THAT(machine().roundLifted(), testing::Contains(engine::RefPtr<SymbolSpriteUnit>(symbol)));
}

TEST_F(ViziRiridTest, ABoltFromTheBarPointsAtEachPoolAndGoesASecondLater) {
    std::vector<float> turns;
    for (JACKPOT_TYPE tier : {JACKPOT_MINI, JACKPOT_GRAND}) {
        machine().jackpotLightningAni(tier);
        const engine::Node* bolt = machine().jackpotBolt();
        ASSERT_NE(bolt, nullptr) << tier;
        EXPECT_GT(bolt->scaleY(), 0) << tier;
        turns.push_back(bolt->rotation());
        wait(1.5);
        EXPECT_EQ(machine().jackpotBolt(), nullptr) << tier;
    }
    EXPECT_NE(turns[0], turns[1]) << "each pool has its own place on the panel";
}

TEST_F(ViziRiridTest, TheStruckPoolPulsesAsItsBoltGoes) {
    machine().jackpotLightningAni(JACKPOT_MAJOR);
    ASSERT_NE(machine().jackpotBolt(), nullptr);
    const engine::Label* major = poolLabel(JACKPOT_MAJOR);
    const engine::Label* grand = poolLabel(JACKPOT_GRAND);
    ASSERT_NE(major, nullptr);
    ASSERT_NE(grand, nullptr);
    const float rest = major->scale();
    machine().lightningResultAni();
    EXPECT_EQ(machine().jackpotBolt(), nullptr) << "the bolt has struck";
    wait(0.15f);
    EXPECT_GT(major->scale(), rest * 1.2f) << "the Major's label pulses";
    EXPECT_FLOAT_EQ(grand->scale(), rest) << "only the struck pool";
    wait(1);
    EXPECT_FLOAT_EQ(major->scale(), rest);
}

TEST_F(ViziRiridTest, TheLockMarksAndThePromptShowOnThePoolsThoughNoBetLocksATier) {
    const engine::Node* panel = screen().nodes().m_jackpotLayer->child<engine::Node>(106);
    ASSERT_NE(panel, nullptr);
    const auto markShown = [panel](int tag) {
        const auto* mark = panel->child<engine::Node>(tag);
        return mark && mark->isVisible();
    };
    for (const std::int64_t bet : {std::int64_t{1}, totalBet(), std::int64_t{10'000'000}}) {
        machine().setTopJackpotLockState(bet);
        EXPECT_FALSE(machine().locks().grandLocked() || machine().locks().majorLocked()) << bet;
        EXPECT_FALSE(markShown(107) || markShown(108)) << bet;
    }
    machine().jackpotLockAni(JACKPOT_GRAND);
    EXPECT_TRUE(markShown(107));
    EXPECT_FALSE(markShown(108));
    machine().jackpotLockAni(JACKPOT_MINOR);
    EXPECT_FALSE(machine().locks().majorLocked()) << "only the Major and the Grand have a mark";
    machine().jackpotUnlokAni(JACKPOT_GRAND);
    EXPECT_FALSE(markShown(107));

    EXPECT_FALSE(machine().locks().promptShown()) << "the prompt is read only when asked for";
    machine().initJackpotUnlokPrompt();
    EXPECT_FALSE(machine().locks().promptShown()) << "its item waits hidden";
    machine().updateJackpotPromptItemShowAni(JACKPOT_MAJOR, true, true);
    EXPECT_TRUE(machine().locks().promptShown());
    EXPECT_EQ(machine().locks().promptTier(), JACKPOT_MAJOR);
    EXPECT_TRUE(machine().locks().promptUnlocked());
    ASSERT_NE(machine().locks().wave(), nullptr) << "a wave crosses the pools";
    EXPECT_EQ(machine().locks().wave()->parent(), screen().nodes().m_jackpotLayer);
    machine().updateJackpotPromptItemCloseAni();
    machine().hideJackpotPrompt();
    EXPECT_FALSE(machine().locks().promptShown());
}

TEST_F(ViziRiridTest, TheFreeSpinNumberShowsTheSpinsLeftAndATotalThatThreeMoreRaise) {
    const engine::Node* pools = machine().jackpotLabels().panel();
    ASSERT_NE(pools, nullptr);
    EXPECT_FALSE(machine().freeSpinBar().isOpen());
    machine().showFreeSpinNum();
    ASSERT_TRUE(machine().freeSpinBar().isOpen()) << "the layout has the free spins' bar";
    EXPECT_NE(machine().freeSpinBar().node()->parent(), nullptr);
    EXPECT_FALSE(pools->isVisible()) << "the pools make way for the bar, which stands where they do";
    machine().setFreeSpinTotalNum(8);
    machine().setFreeSpinChangeNum(8);
    EXPECT_EQ(machine().freeSpinBar().total(), 8) << "a first count raises nothing";
    machine().setFreeSpinChangeNum(7);
    machine().setFreeSpinChangeNum(10);
    EXPECT_EQ(machine().freeSpinBar().shownCount(), 10);
    EXPECT_EQ(machine().freeSpinBar().total(), 11) << "three more from a big scatter";
    machine().setFsOverEffectChange();
    EXPECT_FALSE(machine().freeSpinBar().isOpen()) << "the end of free spins takes it away";
    EXPECT_TRUE(pools->isVisible()) << "and brings the pools back";
}

TEST_F(ViziRiridTest, ABigCoinGivenByHandIsCarriedToTheBarByItsBoltAndEndsInTheResult) {
    // No rule of this machine draws a big coin: the chain carries one given by hand.
    machine().setBigCoinValue(3);
    const std::int64_t shown = machine().counterBar().shownWin();
    machine().runAnimationBigSpecialSymbol();
    const engine::Node* bolt = machine().bigCoinBolt();
    ASSERT_NE(bolt, nullptr);
    EXPECT_NE(bolt->parent(), nullptr);
    EXPECT_GT(bolt->scaleY(), 0) << "stretched from the middle reels to the bar";
    EXPECT_EQ(machine().counterBar().shownWin(), shown) << "the value is still under way";
    wait(0.5f);
    EXPECT_EQ(machine().counterBar().shownWin(), shown + 3 * totalBet());
    ASSERT_TRUE(waitFor<CustomRespinOverLayer>(2)) << "the round's result follows";
    EXPECT_EQ(machine().bigCoinBolt(), nullptr);
}

TEST_F(ViziRiridTest, ARoundStartedInAutoSpinEndsTheAutoSpin) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    holdSpin();
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Collecting; }, 120));
    landCoins(0);
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    // A first respin whose draw equals the coins that started the round lands that many at once.
    EXPECT_EQ(machine().round().lastPayout().total, 12 * 2 * totalBet());
}

TEST_F(ViziRiridTest, AWindowFilledByTheSpinThatStartsTheRoundIsPaidOnThatStop) {
    landCoins(15);
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playToTheEnd(counts));
    landCoins(0);
    EXPECT_EQ(machine().round().lastPayout().total, 15 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + 15 * 2 * totalBet());
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    EXPECT_FALSE(gameState().respin.isInRespinMode);
}

TEST_F(ViziRiridTest, ARoundInsideFreeSpinsPaysIntoTheirWin) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    ASSERT_TRUE(enterFreeSpins());
    // Six coins, the middle reel's three among them, start a round of six that adds none; each pays the bet.
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(6));
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, always(6));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(0));
    // Scatters drawn beneath the rigged grid would win more spins, and a spin that wins five or more lands
    // few coins.
    drawNoScatters();
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(rules().roundRunning());
    // The coins locked over the middle reel, which the free spins' big symbol holds, are drawn lit for it.
    ASSERT_TRUE(waitUntil([] { return !machine().round().coins().empty(); }, 20));
    const auto& locked = machine().round().coins();
    const auto& cells = machine().round().lockedSpecials();
    for (std::size_t k = 0; k < locked.size() && k < cells.size(); ++k) {
        EXPECT_EQ(locked[k]->getCCBName(), cells[k].pos.y == 2 ? "Socre_ViziRirid_Bonus_fsLight_b.ccbi"
                                                               : "Socre_ViziRirid_Bonus_Light_b.ccbi")
            << cells[k].pos.x << "," << cells[k].pos.y;
    }
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Collecting; }, 120));
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    ASSERT_TRUE(collectTheCelebration());
    // A first respin whose draw equals the coins that started the round lands that many at once.
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(12));
    const std::int64_t round = 12 * totalBet();
    EXPECT_EQ(machine().round().lastPayout().total, round);
    EXPECT_EQ(coins(), balance) << "the round's coins wait for the end of free spins";
    EXPECT_EQ(lastWin(), before + round);
    for (int spin = 0; spin < 20 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(unpaidWin(), before + round) << "the result pays the round with the free spins";
}

TEST_F(ViziRiridTest, TheLastFreeSpinLandsOnlyTheMiddleReelsCoinsAndStartsNoRound) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(9));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    EXPECT_THAT(rules().stopSpecials(), testing::SizeIs(3));
    EXPECT_FALSE(rules().roundRunning());
    EXPECT_TRUE(waitForPopup<RewardFreespinOver>());
}

TEST_F(ViziRiridTest, ABoughtRepeatOfFreeSpinsStartsAsARoundOfItsOwnAndPaysTheBetterTry) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    ASSERT_TRUE(enterFreeSpins());
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 0; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    const std::int64_t firstTry = unpaidWin();

    ASSERT_TRUE(buyRepeatTime());
    const std::int64_t balance = coins();
    const int level = gameState().getCurrLevelIdx();
    ASSERT_TRUE(tapMember("remenu"));
    // The repeat opens with the banner of a running round, whose button starts it.
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>());
    ASSERT_TRUE(tapLabel("START") && waitUntilIdle());
    int played = 0;
    while (!find<FreespinOver>() && played < awarded) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << played;
        ++played;
    }
    EXPECT_EQ(played, awarded) << "a repeat has the spins that the round began with";
    ASSERT_TRUE(waitFor<FreespinOver>());
    const std::int64_t secondTry = unpaidWin();
    ASSERT_TRUE(waitUntil([&] { return tapMember("remenu"); }));
    ASSERT_TRUE(waitUntilIdle());
    // A level's prize that the repeat's spins earned comes on top.
    std::int64_t rewards = 0;
    for (int passed = level; passed < gameState().getCurrLevelIdx(); ++passed) {
        rewards += Config::SharedConfig()->getPassLevelHaveRewrad(passed);
    }
    EXPECT_EQ(coins(), balance + std::max(firstTry, secondTry) + rewards) << "the better try is paid, once";
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(ViziRiridTest, TheBannerClosesWithItsOverTimelineAndEachCoinThatLandsFlashesTheBarAndAddsToTheWin) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    startSpin(losingGrid());
    const auto plays = [](const engine::Node* node, std::string_view timeline) {
        return node && node->timelines() && node->timelines()->running() == timeline;
    };
    ASSERT_TRUE(waitUntil([&] { return plays(machine().banner(), "actionframeover"); }, 30));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return machine().counterBar().shownWin() > 0; }, 60));
    const engine::Node* host = find<engine::Node>("winMoney");
    ASSERT_TRUE(host);
    EXPECT_TRUE(plays(host->child<engine::Node>(112), "actionframeover"));
    EXPECT_EQ(machine().counterBar().shownWin(), 2 * totalBet()) << "the first coin's value, twice the bet";
    const engine::Label* bottomWin = find<engine::Label>("font_last_win_value");
    ASSERT_TRUE(bottomWin);
    EXPECT_EQ(bottomWin->text(), AmountText::changeNumToString(2 * totalBet()))
        << "the bottom bar's win grows with the count-up";
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

// The introduction keeps its beats: half a second after the start's coins lock they flash, two seconds later
// the banner opens as they rest and the screen takes the round's style, two seconds after that it turns to
// its close as they settle into their frames, and a second later it goes and the counter bar opens.
TEST_F(ViziRiridTest, TheRoundsIntroductionKeepsItsBeatsWhateverTheBannersTimelinesLast) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !machine().round().coins().empty(); }, 60));
    const auto coinsPlay = [](std::string_view timeline) {
        const auto& coins = machine().round().coins();
        return std::ranges::all_of(coins, [&](const auto& coin) {
            const engine::Node* art = coin ? coin->getFirstNode() : nullptr;
            return art && art->timelines() && art->timelines()->running() == timeline;
        });
    };
    const auto bannerPlays = [](std::string_view timeline) {
        const engine::Node* banner = machine().banner();
        return banner && banner->timelines() && banner->timelines()->running() == timeline;
    };
    struct Beat {
        const char* what;
        std::function<bool()> came;
        float after;
        int frame = -1;
    };
    std::vector<Beat> beats{
        {"the coins flash, and the screen keeps its style",
         [&] { return coinsPlay("actionframe") && machine().layerStyle() == ViziRiridGameLayer::kNormal; },
         0.5f},
        {"the banner opens as the coins rest and the screen takes the round's style",
         [&] {
             return bannerPlays("actionframestart") && coinsPlay("idleframe") &&
                    machine().layerStyle() == ViziRiridGameLayer::kFeature;
         },
         2.5f},
        {"the banner turns as the coins settle",
         [&] { return bannerPlays("actionframeover") && coinsPlay("idleinframe"); }, 4.5f},
        {"the banner goes and the bar opens",
         [] { return !machine().banner() && machine().counterBar().isOpen(); }, 5.5f},
    };
    int frame = 0;
    waitUntil(
        [&] {
            ++frame;
            for (Beat& beat : beats) {
                if (beat.frame < 0 && beat.came()) {
                    beat.frame = frame;
                }
            }
            return beats.back().frame >= 0;
        },
        30);
    for (const Beat& beat : beats) {
        EXPECT_NEAR(beat.frame, std::lround(beat.after * engine::kFramesPerSecond), 2) << beat.what;
    }
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

TEST_F(ViziRiridTest, LandingCoinsAreLiftedAboveTheReelsAndARoundKeepsThemThereUntilTheNextSpin) {
    // Every coin of the starting spin, also one whose lift ended while later reels still turned.
    constexpr int kStartingCoins = 6;
    planRound(kStartingCoins, 1, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Respinning; }, 60));
    landCoins(0);
    EXPECT_EQ(static_cast<int>(machine().liftedCount()), kStartingCoins)
        << "the coins that start the round stay lifted";
    ASSERT_TRUE(waitUntil([] { return !machine().roundLifted().empty(); }, 60))
        << "a respin's coin is lifted and stays";
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(static_cast<int>(machine().liftedCount()), kStartingCoins);
    EXPECT_FALSE(machine().roundLifted().empty());
    startSpin(losingGrid()); // one that nothing it draws can hold up
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(machine().liftedCount(), 0U) << "the next spin puts them back";
    EXPECT_TRUE(machine().roundLifted().empty());
}

TEST_F(ViziRiridTest, EachLockedCoinStandsOnADarkTileUntilTheCountUpLiftsTheFirst) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    const auto tiles = [] {
        const engine::Node* npc = machine().getNpcLayer();
        return npc ? std::ranges::count_if(npc->childrenOf<SymbolSpriteUnit>(),
                                           [](const SymbolSpriteUnit* child) {
                                               return child->getCCBName() ==
                                                      "Socre_ViziRirid_Special_Black.ccbi";
                                           })
                   : 0;
    };
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Respinning; }, 60));
    landCoins(0);
    EXPECT_EQ(tiles(), 6);
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 120));
    ASSERT_TRUE(waitUntil([] { return machine().counterBar().shownWin() > 0; }, 30));
    EXPECT_EQ(tiles(), 0) << "the tiles go as the first coin lifts";
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

// A coin never reads in other units than the balance it adds to: each locked coin, worth twice the bet here,
// and each that the collect redraws on its reel reads what it pays, as "240K".
TEST_F(ViziRiridTest, EachLockedCoinReadsWhatItPaysInCoins) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    const std::string pays = gameState().getStarLevelCoin(2 * totalBet(), 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Respinning; }, 60));
    landCoins(0);
    ASSERT_THAT(machine().round().coins(), testing::SizeIs(6));
    for (const auto& coin : machine().round().coins()) {
        EXPECT_EQ(coin->valueText(), pays);
    }
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 120));
    for (const specialSymbolRaseInfo& special : rules().roundSpecials()) {
        const SymbolSpriteUnit* cell = screen().reelLayer(special.pos.y)->getSpUnitInRow(special.pos.x);
        const auto* drawn = cell->child<SymbolSpriteUnit>(ReelTag::kValueOverlay);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->valueText(), pays);
    }
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

// The tally lifts the next locked coin every 2.2 s, whatever the count of coins: six take some 13 s.
TEST_F(ViziRiridTest, TheTallyLiftsACoinEveryTwoAndAFifthSeconds) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 120));
    std::vector<int> lifts;
    int frame = 0;
    std::size_t left = machine().walk().left();
    waitUntil(
        [&] {
            ++frame;
            if (const std::size_t now = machine().walk().left(); now < left) {
                left = now;
                lifts.push_back(frame);
            }
            return !machine().walk().running() || left == 0;
        },
        30);
    ASSERT_GE(lifts.size(), 4U);
    const int period = static_cast<int>(std::lround(2.2 * engine::kFramesPerSecond));
    for (std::size_t lift = 1; lift < lifts.size(); ++lift) {
        EXPECT_NEAR(lifts[lift] - lifts[lift - 1], period, 1) << "coin " << lift;
    }
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

// A coin's value leaves it two thirds of a second after it lifts, reaches the bar 0.7 s later, and lands on
// the bar's win at 1.5667 s.
TEST_F(ViziRiridTest, ACoinsValueLeavesItAfterItsLiftAndReachesTheBarBeforeItLands) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 120));
    // The walk lifts its first coin on its first tick.
    const engine::Node* before = machine().lastFlight();
    ASSERT_TRUE(waitUntil([] { return machine().walk().lifted() > 0; }, 5));
    engine::WeakPtr<engine::Node> flight;
    int frame = 0;
    int leaves = -1;
    int reaches = -1;
    int lands = -1;
    waitUntil(
        [&] {
            ++frame;
            if (leaves < 0 && machine().lastFlight() && machine().lastFlight() != before) {
                leaves = frame;
                flight = machine().lastFlight();
            }
            if (leaves >= 0 && reaches < 0 && !flight) {
                reaches = frame;
            }
            if (lands < 0 && machine().counterBar().shownWin() > 0) {
                lands = frame;
            }
            return lands >= 0;
        },
        5);
    const auto at = [](double seconds) { return std::lround(seconds * engine::kFramesPerSecond); };
    EXPECT_NEAR(leaves, at(0.6667), 2) << "the value leaves its coin";
    EXPECT_NEAR(reaches, at(0.6667 + 0.7), 2) << "and reaches the bar";
    EXPECT_NEAR(lands, at(1.5667), 2) << "where it lands a moment later";
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

TEST_F(ViziRiridTest, ARoundThatPlaysOnForMoreThanAMinuteWithNothingToTouchIsNoStall) {
    // Six coins start the round and every respin lands one more until the window is full: nine respins,
    // then fifteen coins counted up one by one, and nothing to touch until the result popup.
    planRound(6, 1, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    landCoins(0);
    const double pressed = engine::Clock::get().runSeconds();
    EXPECT_EQ(waitForSomethingToTouch(*this), std::nullopt);
    EXPECT_GT(engine::Clock::get().runSeconds() - pressed, 60);
    EXPECT_THAT(rules().roundSpecials(), testing::SizeIs(15));
    EXPECT_TRUE(find<CustomRespinOverLayer>()) << "the result popup is the first thing to touch";
    ASSERT_TRUE(collectTheCelebration() && waitUntilIdle());
}

TEST_F(ViziRiridTest, FreeSpinsWearTheirStyleAndTheFirstSpinAfterThemStartsItsReelsWithoutTheHop) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>());
    EXPECT_FALSE(machine().scatterCopies().empty()) << "the scatters stand over the reels as they award";
    const int awarded = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(tapLabel("START") && waitUntilIdle());
    EXPECT_EQ(machine().layerStyle(), ViziRiridGameLayer::kFeature);
    EXPECT_FALSE(gameState().spin.reelStartFlag);
    for (int spin = 0; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>() && tapMember("item_collect") && waitUntilIdle());

    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(gameState().spin.reelStartFlag) << "the first spin after free spins still starts still";
    EXPECT_EQ(machine().layerStyle(), ViziRiridGameLayer::kNormal);
    EXPECT_FALSE(gameState().spin.isQuickStopBlocked);
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(gameState().spin.reelStartFlag);
}

TEST_F(ViziRiridTest, ARestartInTheMiddleOfARoundComesBackToAPlainMachine) {
    restartInTheMiddleOfARound();
}

} // namespace

namespace {

TEST_F(ViziRiridTest, TheMiddleReelsCoinsOfAFreeSpinShowTheirValuesAtRest) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(2));
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(waitUntil(reelsTurn));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const SlotReelLayer* middle = screen().reelLayer(reelConfig().getReelColumnNum() - 3);
    ASSERT_TRUE(middle);
    const std::string value = gameState().getStarLevelCoin(3 * gameState().getTotalBetNum(), 1);
    for (int row = 0; row < 3; ++row) {
        const SymbolSpriteUnit* cell = middle->getSpUnitInRow(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->getCCBName(), "Socre_ViziRirid_Bonus_fsLight_b.ccbi") << row;
        EXPECT_EQ(cell->valueText(), value) << row;
    }
}

// The lit coins that fill the middle reel in free spins read their values from the moment they run in, not
// only once the other reels stop.
TEST_F(ViziRiridTest, TheMiddleReelsCoinsOfAFreeSpinReadTheirValuesAsTheyRunIn) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRaseFreespin, always(2));
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(waitUntil(reelsTurn));
    int seen = 0;
    std::vector<std::string> bare;
    ASSERT_TRUE(waitUntil([&] {
        noteRunningCoins(SYMBOL_SPECIAL_3, seen, bare);
        return !reelsTurn();
    }));
    EXPECT_GT(seen, 0);
    EXPECT_THAT(bare, testing::IsEmpty());
}

} // namespace

// The bar counts 1, 2, 3 as it opens while the rules tell it the three respins of the new round: it ends on
// them, never above, and agrees with the button from then on.
TEST_F(ViziRiridTest, TheBarCountsInToTheRespinsLeftAndAgreesWithTheButton) {
    landCoins(6);
    pressSpin();
    const LinkCounterBar& bar = machine().counterBar();
    ASSERT_TRUE(waitUntil([&] { return bar.isOpen(); }, 20));
    int most = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            most = std::max(most, bar.shownCount());
            return gameState().respin.rewardSpinNum < 3;
        },
        10));
    EXPECT_EQ(most, 3);
    step();
    EXPECT_EQ(bar.shownCount(), gameState().respin.rewardSpinNum);
    EXPECT_EQ(find<engine::Label>("spin_counter")->text(), std::to_string(bar.shownCount()));
}
