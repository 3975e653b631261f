// Mermaid's Pearls (RorovadArurozav): pearl coins lock for a round of respins that pays once, a big coin over
// the middle reels in free spins starts a round of its own, and reels full of coins win a jackpot.

#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "state/AmountText.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/rorovadarurozav/RorovadArurozavGameLayer.h"
#include "tools/driver/MissRecord.h"

using namespace machine;

namespace {

constexpr const char* kKey = "RorovadArurozav";

class RorovadArurozavTest : public LinkMachineTest {
protected:
    void SetUp() override {
        open(kKey);
        // Free spins opened by drawn scatters would come between the coins and the round they start.
        drawNoScatters();
    }

    static RorovadArurozavGameLayer& machine() { return dynamic_cast<RorovadArurozavGameLayer&>(screen()); }
    static const RorovadArurozavRules& rules() { return machine().rules().rules(); }

    /// What the jackpot panel's describe line shows: its number, and the tag of its words on show (86 the
    /// number; 87 normal play, 88 free spins, 89 respins; 0 when none or more than one shows).
    std::pair<std::string, int> describeLine() const {
        std::pair<std::string, int> line{"", 0};
        int shown = 0;
        for (engine::Node* node : nodes(machine().jackpotLabels().panel())) {
            if (node->tag() == 86) {
                line.first = dynamic_cast<engine::Label&>(*node).text();
            } else if (node->tag() >= 87 && node->tag() <= 89 && node->isVisible()) {
                line.second = node->tag();
                ++shown;
            }
        }
        if (shown != 1) {
            line.second = 0;
        }
        return line;
    }

    /// Whether the describe line's number and its words on show read as one line: the words just after the
    /// number, the two centred together on the line's plate.
    testing::AssertionResult readsAsOneLine() const {
        const engine::Node* number = nullptr;
        const engine::Node* words = nullptr;
        for (engine::Node* node : nodes(machine().jackpotLabels().panel())) {
            if (node->tag() == 86) {
                number = node;
            } else if (node->tag() >= 87 && node->tag() <= 89 && node->isVisible()) {
                words = node;
            }
        }
        if (!number || !words || !number->parent()) {
            return testing::AssertionFailure() << "no number, or no words on show";
        }
        const engine::Rect left = number->worldBounds();
        const engine::Rect right = words->worldBounds();
        const engine::Rect plate = number->parent()->children().front()->worldBounds();
        const float gap = right.minX() - left.maxX();
        const float offCentre = (left.minX() + right.maxX()) / 2 - plate.center().x;
        if (gap < 0 || gap > left.size.height || std::abs(offCentre) > 2) {
            return testing::AssertionFailure() << "a gap of " << gap << " between them, and they stand "
                                               << offCentre << " off the plate's middle";
        }
        return testing::AssertionSuccess();
    }

    template <class T>
    bool tapUntil() {
        return tapPopupsUntil([this] { return find<T>() != nullptr; });
    }
};

TEST_F(RorovadArurozavTest, SixCoinsStartARoundThatEachNewCoinKeepsGoingAndThatPaysOnce) {
    landCoins(6);
    // The round ends with ten coins, two added by each step of its plan.
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(10));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(2));
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    EXPECT_EQ(machine().describing(), RorovadArurozavGameLayer::Describe::Respins);
    EXPECT_TRUE(readsAsOneLine());
    landCoins(0);
    MissRecord::find()->take();
    ASSERT_TRUE(finishTheRound());
    EXPECT_THAT(missedTimelines(MissRecord::find()->take()), testing::IsEmpty())
        << "every locked pearl beats as the round's show ends";

    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(10));
    EXPECT_EQ(paid.total, 10 * 2 * totalBet() + (paid.extras.empty() ? 0 : paid.extras.back()));
    EXPECT_EQ(coins(), before - totalBet() + paid.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());
    const auto lowered = std::ranges::find_if(counts, [](int left) { return left < 3; });
    EXPECT_NE(std::find(lowered, counts.end(), 3), counts.end()) << testing::PrintToString(counts);
    EXPECT_EQ(counts.back(), 0);
    EXPECT_EQ(machine().describing(), RorovadArurozavGameLayer::Describe::Normal);
    EXPECT_EQ(describeLine(), (std::pair<std::string, int>("15", 87)));
    EXPECT_TRUE(readsAsOneLine());

    // The next spin is a plain one: nothing of the round is paid again. It loses, so that a big win drawn at
    // random neither holds the spin nor hides a payment of the round in its own.
    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet());
    EXPECT_FALSE(machine().showingRound());
}

TEST_F(RorovadArurozavTest, AWindowFilledByTheSpinThatStartsTheRoundPaysThereWithTheGrandOfFiveFullReels) {
    landCoins(15);
    const std::int64_t grand = JackPotCenter::getInstance()->valueInPlay(kKey, JACKPOT_GRAND);
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(paid.extras, testing::SizeIs(1));
    EXPECT_GE(paid.extras.front(), grand) << "five full reels win the Grand";
    EXPECT_EQ(paid.total, 15 * 2 * totalBet() + paid.extras.front());
    EXPECT_EQ(coins(), before - totalBet() + paid.total);
    EXPECT_LT(JackPotCenter::getInstance()->valueInPlay(kKey, JACKPOT_GRAND), paid.extras.front())
        << "the Grand starts again once won";
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
}

// The jackpot of full reels shows before the count-up and joins the last win as it shows: the bottom bar
// counts the coins up from it, and ends on what the round paid.
TEST_F(RorovadArurozavTest, TheBottomBarCountsTheCoinsUpFromTheJackpotOfFullReels) {
    landCoins(15);
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitFor<JackpotWonLayer>(30)) << describe();
    const LinkPayout& round = paid();
    ASSERT_THAT(round.extras, testing::SizeIs(1));
    const std::int64_t before = lastWin() - round.total;
    const engine::Label* bottomWin = find<engine::Label>("font_last_win_value");
    ASSERT_TRUE(bottomWin);
    EXPECT_EQ(bottomWin->text(), AmountText::changeNumToString(before + round.extras.front()))
        << "as the jackpot shows";
    ASSERT_TRUE(tapPopupsUntil([] { return machine().walk().collected() > 0; }));
    EXPECT_EQ(bottomWin->text(),
              AmountText::changeNumToString(before + round.extras.front() + machine().walk().collected()))
        << "the first coin lands on the jackpot";
    ASSERT_TRUE(tapPopupsUntil([] { return !machine().walk().running(); }));
    EXPECT_EQ(bottomWin->text(), AmountText::changeNumToString(before + round.total));
    ASSERT_TRUE(finishTheRound());
}

TEST_F(RorovadArurozavTest,
       ABigCoinInFreeSpinsStartsARoundThatPaysItsMultipleAndTheMinorIntoTheFreeSpinsWin) {
    // The daily free-spin task's prize stays out of the balance that the round must leave unmoved.
    finishDailyWinTasks();
    ASSERT_TRUE(enterFreeSpins());
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    const std::int64_t minor = JackPotCenter::getInstance()->valueInPlay(kKey, JACKPOT_MINOR);
    ASSERT_NO_FATAL_FAILURE(playABigCoinRoundToItsCollect());
    ASSERT_TRUE(finishTheRound());

    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(paid.extras, testing::SizeIs(2));
    ASSERT_THAT(paid.amounts, testing::Not(testing::IsEmpty()));
    const std::int64_t bet = paid.amounts.front() / 2;
    EXPECT_EQ(paid.extras[0], 3 * bet) << "the big coin's multiple";
    EXPECT_EQ(paid.extras[1], minor) << "its three middle reels are full: the Minor";
    EXPECT_EQ(paid.total, std::reduce(paid.amounts.begin(), paid.amounts.end(), std::int64_t{0}) +
                              paid.extras[0] + paid.extras[1]);
    EXPECT_EQ(coins(), balance) << "the round's coins wait for the end of free spins";
    EXPECT_EQ(lastWin(), before + paid.total);
    for (int spin = 0; spin < 30 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(unpaidWin(), before + paid.total) << "the result pays the round with the free spins";
}

TEST_F(RorovadArurozavTest, SixSmallCoinsInFreeSpinsPayNoBigCoinThatIsNotThere) {
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(playUntilStarted());
    ASSERT_TRUE(finishTheRound());
    ASSERT_TRUE(finishTheRound());
    EXPECT_FALSE(rules().bigCoinRound());
    EXPECT_EQ(machine().bigCoin(), nullptr);
    const LinkPayout& paid = machine().round().lastPayout();
    ASSERT_THAT(paid.amounts, testing::SizeIs(6));
    EXPECT_EQ(paid.total, 6 * paid.amounts.front())
        << "the first and last reels are full, and they are no neighbours";
}

TEST_F(RorovadArurozavTest, ARoundStartedOnTheLastFreeSpinIsPaidBeforeTheFreeSpinsEnd) {
    ASSERT_TRUE(enterFreeSpins());
    const std::int64_t before = lastWin();
    const int awarded = lineLogic().getFreeSpinCount();
    for (int spin = 1; spin < awarded; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
    }
    ASSERT_FALSE(find<RewardFreespinOver>());
    ASSERT_TRUE(playUntilStarted(1));
    EXPECT_FALSE(find<RewardFreespinOver>()) << "free spins wait for the round";
    ASSERT_TRUE(waitUntil(
        [this] { return machine().round().lastPayout().total > 0 || find<RewardFreespinOver>(); }, 120));
    EXPECT_FALSE(find<RewardFreespinOver>()) << "the round is paid first";
    const std::int64_t round = machine().round().lastPayout().total;
    EXPECT_EQ(round, 6 * machine().round().lastPayout().amounts.front());
    ASSERT_TRUE(tapUntil<RewardFreespinOver>());
    EXPECT_EQ(unpaidWin(), before + round) << "their result pays the round";
}

TEST_F(RorovadArurozavTest, ABigScatterInFreeSpinsAddsThreeFreeSpins) {
    ASSERT_TRUE(enterFreeSpins());
    const int left = lineLogic().getFreeSpinCount();
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCATTER));
    ASSERT_TRUE(playNextSpin(losingGrid()));
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, always(SYMBOL_SCORE_5));
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(lineLogic().getReelActionInfo(reel), REEL_NORMAL) << "no reel waits for the big scatter";
    }
    // The banner of three more closes by itself; the free spins go on once it has told the new count.
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>());
    EXPECT_FALSE(screen().spinState().areGatesOpen());
    ASSERT_TRUE(waitUntil([this] { return !find<CustomFreeSpinLayer>(); }, 10));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left - 1 + 3);
    EXPECT_EQ(machine().describing(), RorovadArurozavGameLayer::Describe::FreeSpins);
    EXPECT_EQ(describeLine(), (std::pair(std::to_string(left - 1 + 3), 88)))
        << "the panel counts the free spins";
}

TEST_F(RorovadArurozavTest, AJackpotCoinsPopupOpensOneAndAHalfSecondsAfterItsTurnAndTheCountUpWaitsForIt) {
    // Seven coins in all, fewer than the nine that fill three reels, whose jackpot would open its popup
    // first.
    planRound(6, 7, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(8)); // every coin a Major
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() != LinkRules::Phase::Base; }, 60));
    landCoins(0);
    // The walk lifts its first coin as it starts.
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 120));
    const std::size_t left = machine().walk().left();
    wait(1.2f);
    EXPECT_FALSE(find<JackpotWonLayer>()) << "its value has landed, its popup is still to come";
    wait(0.5f);
    EXPECT_TRUE(find<JackpotWonLayer>());
    EXPECT_EQ(machine().walk().left(), left) << "the count-up waits for the popup";
    ASSERT_TRUE(finishTheRound());
}

// The count-up ticks every 0.7 s and lifts its first coin on its first tick: a tick after the pause that
// follows the round's pay, or, where its full reels win a jackpot, a tick after that jackpot's popup closes.
TEST_F(RorovadArurozavTest, TheCountUpLiftsItsFirstCoinATickAfterItStarts) {
    struct Case {
        int coins;
        int total;
        bool fullReels;
        float firstLift;
    };
    // Seven coins in all can fill no three reels, whose jackpot would open its popup before the count-up. (A
    // round drawn to six, as many as start it, lands six more on its first respin.)
    for (const Case& round : {Case{6, 7, false, 0.2f + 0.7f}, Case{15, 15, true, 0.7f}}) {
        SCOPED_TRACE(round.coins);
        planRound(round.coins, round.total, 1);
        const std::int64_t before = coins();
        pressSpin();
        ASSERT_TRUE(waitUntil(collecting, 120)) << describe();
        landCoins(0);
        if (round.fullReels) {
            ASSERT_TRUE(waitFor<JackpotWonLayer>(30)) << describe();
            ASSERT_TRUE(tapPopupsUntil([this] { return !find<JackpotWonLayer>(); }));
        } else {
            ASSERT_TRUE(waitUntil([&] { return coins() != before - totalBet(); }, 30)) << "the round is paid";
        }
        // The condition is asked once before the first frame steps.
        float seconds = -1.0f / 60;
        ASSERT_TRUE(waitUntil(
            [&] {
                seconds += 1.0f / 60;
                return std::ranges::any_of(machine().round().coins(), [](const auto& coin) {
                    return coin->getFirstNode()->runningTimeline() == "over";
                });
            },
            5));
        EXPECT_NEAR(seconds, round.firstLift, 0.05f) << "from the pay or the popup's close to the first lift";
        ASSERT_TRUE(finishTheRound());
    }
}

TEST_F(RorovadArurozavTest, TheReelsDarkenAndTheRoundsMusicStartsAsItsBannerCloses) {
    constexpr const char* kRoundMusic = "rorovadarurozav_respin_bg.mp3";
    const auto covered = [] {
        int count = 0;
        for (int reel = 0; const SlotReelLayer* layer = screen().reelLayer(reel); ++reel) {
            count += layer->child<engine::Node>(ReelTag::kCover) != nullptr ? 1 : 0;
        }
        return count;
    };
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().banner() != nullptr; }, 30));
    landCoins(0);
    EXPECT_NE(sound().getCurrentMusic(), kRoundMusic);
    EXPECT_EQ(covered(), 0) << "the reels stay bright under the banner";
    engine::Audio::shared().clearHistory();
    ASSERT_TRUE(waitUntil([] { return machine().banner() == nullptr; }, 30));
    EXPECT_EQ(sound().getCurrentMusic(), kRoundMusic);
    EXPECT_EQ(covered(), 5);
    EXPECT_EQ(machine().describing(), RorovadArurozavGameLayer::Describe::Respins);
    EXPECT_EQ(describeLine(), (std::pair<std::string, int>("3", 89))) << "the panel counts the respins";
    EXPECT_EQ(engine::Audio::shared().timesPlayed("rorovadarurozav_rewardcount3_effect.mp3"), 1)
        << "the panel sounds its three respins as it turns to count them";
    ASSERT_TRUE(finishTheRound());
    // A losing spin, which no big win drawn at random holds.
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(covered(), 0) << "the next spin takes the covers away";
}

TEST_F(RorovadArurozavTest,
       TheRoundsMusicFallsSilentForTheCountUpAndTheMachinesComesBackAsTheResultIsCollected) {
    // Seven coins in all, fewer than the nine that fill three reels, whose jackpot would open its popup
    // before the count-up. (A round drawn to six, as many as start it, lands six more on its first respin.)
    planRound(6, 7, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().walk().running(); }, 60)) << describe();
    landCoins(0);
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "") << "the count-up plays in silence";
    ASSERT_TRUE(tapUntil<CustomRespinOverLayer>());
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "") << "the result opens in silence";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinOverLayer>() == nullptr; }));
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "rorovadarurozav_normal_bg.mp3")
        << "before the next spin";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(RorovadArurozavTest, TheUncalledLockPromptAndWaveShowWhenAskedThoughNoBetLocksATier) {
    machine().setTopJackpotLockState(totalBet());
    EXPECT_FALSE(machine().locks().grandLocked() || machine().locks().majorLocked());
    machine().jackpotLockAni(JACKPOT_MAJOR);
    EXPECT_TRUE(machine().locks().majorLocked());
    machine().jackpotUnlokAni(JACKPOT_MAJOR);
    EXPECT_FALSE(machine().locks().majorLocked());
    machine().initJackpotUnlokPrompt();
    EXPECT_FALSE(machine().locks().promptShown()) << "its item waits hidden";
    machine().updateJackpotPromptItemShowAni(JACKPOT_GRAND, true, true);
    EXPECT_TRUE(machine().locks().promptShown());
    ASSERT_NE(machine().locks().wave(), nullptr) << "a wave crosses the pools";
    EXPECT_EQ(machine().locks().wave()->parent(), screen().nodes().m_jackpotLayer);
    machine().waveMoveAniEnd();
    EXPECT_FALSE(machine().locks().wave()->isVisible());
    machine().updateJackpotPromptItemCloseAni();
    machine().hideJackpotPrompt();
    EXPECT_FALSE(machine().locks().promptShown());
}

TEST_F(RorovadArurozavTest, APlainWinRainsCoins) {
    startSpin(smallWinGrid());
    ASSERT_TRUE(waitUntil([] { return lastWin() > 0; }, 30));
    ASSERT_LT(lastWin(), 8 * totalBet()) << "no big win";
    EXPECT_TRUE(
        waitUntil([] { return LevelBgLayer::Instance()->child<engine::Node>(RootTag::kCoinShower); }, 10));
    ASSERT_TRUE(waitUntilIdle());
}

TEST_F(RorovadArurozavTest, ARestartInTheMiddleOfARoundComesBackToAPlainMachine) {
    restartInTheMiddleOfARound();
}

} // namespace
