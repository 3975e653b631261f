// Firefly Hollow (DudorEderav): three coins start a round in which only the lit group pays, once; the
// scatters offer free spins or a round that costs nothing; free spins slide wilds onto whole reels.

#include "engine/audio/Audio.h"
#include "lines/GameLineLogic.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/TouchesBeneath.h"
#include "themes/dudorederav/DudorEderavGameLayer.h"
#include "themes/link/LinkChoicePopup.h"

using namespace machine;

namespace {

class DudorEderavTest : public LinkMachineTest {
protected:
    void SetUp() override {
        open("DudorEderav");
        ASSERT_NE(dynamic_cast<DudorEderavGameLayer*>(&screen()), nullptr) << "the machine's own screen";
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0)); // coins worth one, no jackpot
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(2));
        // Free spins opened by drawn scatters would come between the coins and the round they start.
        drawNoScatters();
    }

    static DudorEderavGameLayer& machine() { return dynamic_cast<DudorEderavGameLayer&>(screen()); }
    static DudorEderavRules& rules() { return machine().lamps(); }

    /// What the lit coins of the ended round are worth, in coins.
    static std::int64_t litWorth() {
        std::int64_t worth = 0;
        for (const specialSymbolRaseInfo& coin : rules().roundSpecials()) {
            if (rules().isLit(coin.pos)) {
                worth += coin.value * totalBet();
            }
        }
        return worth;
    }
};

TEST_F(DudorEderavTest, ThreeCoinsStartARoundWhoseLitCoinsAlonePayOnceAndTheNextSpinIsPlain) {
    landCoins(3);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    const std::int64_t before = coins();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    EXPECT_FALSE(machine().borders().empty()) << "the lit group has its outline";
    EXPECT_FALSE(machine().backdrops().empty());
    landCoins(0);
    ASSERT_TRUE(finishTheRound());

    const LinkPayout& payout = paid();
    EXPECT_EQ(payout.total, litWorth());
    EXPECT_EQ(payout.amounts.size(), rules().litCells().size()) << "the walk visits the lit coins";
    EXPECT_GE(rules().litCells().size(), 3u);
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(counts.back(), 0);

    // A losing spin: no big win drawn at random holds it, nor hides a payment of the round in its own.
    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(machine().round().coins().empty()) << "the coins go with the next spin";
    EXPECT_TRUE(machine().borders().empty());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet()) << "the next spin is a plain one";
}

/// The respins left, as the game keeps them, go back to three only on a respin whose coins land lit; one
/// whose coins all land dark uses its respin up like one that lands none.
TEST_F(DudorEderavTest, OnlyARespinWhoseCoinsLandLitSetsTheRespinsBackToThree) {
    struct Round {
        const char* what;
        int total; // the round's coins in all, drawn at its first respin
        bool lit;  // a respin of the round lands lit coins
        bool dark; // a respin of the round lands dark coins alone
    };
    // A total of three plans nothing: its first respin lands three coins wherever it draws (or, in their
    // place, the isolated ones set apart), none planned next to the lit group, so they land dark. A total
    // above three plans the rest, and the first planned coin lands next to the lit group. (The second round
    // comes last, as one that ends with coins still to come lands none on the spins after it.)
    const std::vector<Round> rounds{
        {"no coin planned", 3, false, true},
        {"planned coins", 11, true, false},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(round.total));
        landCoins(3);
        pressSpin();
        ASSERT_TRUE(waitUntil([] { return rules().roundRunning() && !reelsTurn(); }, 30));
        landCoins(0);
        int left = gameState().respin.rewardSpinNum;
        EXPECT_EQ(left, 3);
        int lit = 0;
        int dark = 0;
        for (int respin = 0; respin < 60 && rules().roundRunning(); ++respin) {
            ASSERT_TRUE(waitUntil(reelsTurn, 30));
            ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
            const bool landedLit = !rules().landedLit().empty();
            lit += landedLit;
            dark += !rules().stopSpecials().empty() && !landedLit;
            if (rules().roundRunning()) {
                EXPECT_EQ(gameState().respin.rewardSpinNum, landedLit ? 3 : left - 1) << respin;
            }
            left = gameState().respin.rewardSpinNum;
        }
        ASSERT_TRUE(finishTheRound());
        EXPECT_EQ(paid().total, litWorth());
        if (round.lit) {
            EXPECT_GT(lit, 0) << "a respin landed lit coins";
        }
        if (round.dark) {
            EXPECT_GT(dark, 0) << "a respin landed dark coins alone";
        }
    }
}

TEST_F(DudorEderavTest, TheRoundsEntrySoundsHalfASecondAfterItsCoinsLockAndItsTipTwoSecondsLater) {
    landCoins(3);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    const engine::Audio& audio = engine::Audio::shared();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !machine().round().coins().empty(); }, 20));
    EXPECT_EQ(audio.timesPlayed("music_dudorederav_goin_link.mp3"), 0) << "the coins lock first";
    wait(0.6f);
    EXPECT_EQ(audio.timesPlayed("music_dudorederav_goin_link.mp3"), 1);
    EXPECT_EQ(audio.timesPlayed("music_dudorederav_link_frame.mp3"), 0);
    wait(2.0f);
    EXPECT_EQ(audio.timesPlayed("music_dudorederav_link_frame.mp3"), 1) << "the tip comes two seconds later";
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DudorEderavTest, TheRoundsCoinsLockHalfASecondAfterItsStart) {
    landCoins(3);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == LinkRules::kRoundStarts; }, 20));
    wait(0.3f);
    EXPECT_TRUE(machine().round().coins().empty()) << "the covers come first";
    wait(0.3f);
    EXPECT_FALSE(machine().round().coins().empty());
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DudorEderavTest, TheLitCoinsStopJumpingAsTheRoundIsCollected) {
    landCoins(3);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(9));
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return !paid().amounts.empty(); }, 5));
    int jumps = 0;
    for (int frame = 0; frame < 150; ++frame) {
        wait(1.0f / 60);
        for (const auto& coin : machine().round().coins()) {
            const engine::Node* art = coin->getFirstNode();
            jumps += art && art->runningTimeline() == "jump" ? 1 : 0;
        }
    }
    EXPECT_EQ(jumps, 0) << "no coin jumps while the round is collected";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DudorEderavTest, EachCoinsAmountJoinsTheLastWinAsTheCoinIsCollected) {
    constexpr const char* kLift = "music_dudorederav_boom.mp3";
    landCoins(3);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(3));
    const engine::Audio& audio = engine::Audio::shared();
    const auto shown = [] { return screen().nodes().m_labelLastWin->text(); };
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    int lifts = audio.timesPlayed(kLift);
    int collected = 0;
    while (collected < 2 && waitUntil([&] { return audio.timesPlayed(kLift) > lifts; }, 5)) {
        lifts = audio.timesPlayed(kLift);
        const std::string before = shown();
        EXPECT_TRUE(waitUntil([&] { return shown() != before; }, 0.1f)) << "coin " << collected;
        // The rim over the last win flashes for half a second.
        const engine::WeakPtr<engine::Node> rim = linkScreen().lastFlight();
        ASSERT_TRUE(rim) << "coin " << collected;
        wait(0.35f);
        EXPECT_TRUE(rim && rim->parent()) << "coin " << collected << "'s rim went early";
        wait(0.25f);
        EXPECT_FALSE(rim && rim->parent()) << "coin " << collected << "'s rim stayed";
        ++collected;
    }
    EXPECT_EQ(collected, 2);
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DudorEderavTest, TheRoundsWinPanelOpensHalfASecondAfterItsWalkEnds) {
    constexpr const char* kWalkEnd = "music_dudorederav_link_over_win.mp3";
    constexpr int kWinPanelTag = 115;
    // Four coins in all, short of a big win (eight times the bet), which would come before the panel: the
    // fourth is planned next to the three and lands lit, and the three gain a multiple each, seven times the
    // bet. (A total of three plans nothing, and its first respin lands three coins wherever it draws: when
    // they join the group the round pays nine.)
    landCoins(3);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(4));
    const engine::Audio& audio = engine::Audio::shared();
    const int ends = audio.timesPlayed(kWalkEnd);
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return !paid().amounts.empty(); }, 5));
    ASSERT_LT(paid().total, 8 * totalBet());
    ASSERT_TRUE(tapPopupsUntil([&] { return audio.timesPlayed(kWalkEnd) > ends; }));
    wait(0.35f);
    EXPECT_FALSE(rootLayer().child(kWinPanelTag));
    EXPECT_TRUE(waitUntil([] { return rootLayer().child(kWinPanelTag) != nullptr; }, 0.3f));
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DudorEderavTest, AJackpotCoinsPopupOpensASecondAndAHalfAfterTheCoinIsCollected) {
    constexpr const char* kLift = "music_dudorederav_boom.mp3";
    constexpr float kFrame = 1.0f / 60;
    // A full window, lit through: the respins' coins are Minis, and the Grand comes first.
    planRound(3, 15, 3);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6));
    const engine::Audio& audio = engine::Audio::shared();
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitUntil([this] { return find<JackpotWonLayer>() != nullptr; }, 10)) << "the Grand's";
    int lifts = audio.timesPlayed(kLift);
    float sinceLift = 0;
    bool lifted = false;
    for (int frame = 0; frame < 60 * 60 && !(lifted && find<JackpotWonLayer>()); ++frame) {
        if (!lifted && find<JackpotWonLayer>()) {
            tapLabel("COLLECT");
            tap(engine::screenCenter());
        }
        wait(kFrame);
        sinceLift += kFrame;
        if (audio.timesPlayed(kLift) > lifts) {
            lifts = audio.timesPlayed(kLift);
            sinceLift = 0;
            lifted = true;
        }
    }
    ASSERT_TRUE(lifted && find<JackpotWonLayer>()) << describe();
    EXPECT_NEAR(sinceLift, 1.5f, 0.05f) << "from the jackpot coin's collect to its popup";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(DudorEderavTest, ARoundOfFifteenOrMoreEndsInTheGrandWhichIsPaidWithTheLitCoins) {
    planRound(3, 15, 3);
    const std::int64_t before = coins();
    const int frames = engine::Audio::shared().timesPlayed("music_dudorederav_jackpotwinframe.mp3");
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    // No coin is a jackpot: the one jackpot popup is the Grand's, before the walk.
    ASSERT_TRUE(waitUntil([this] { return find<JackpotWonLayer>() != nullptr; }, 10)) << describe();
    EXPECT_FALSE(find<JackpotGrandWinLayer>()) << "the Grand shows as its tier's jackpot popup";
    EXPECT_EQ(machine().walk().collected(), 0);
    EXPECT_EQ(engine::Audio::shared().timesPlayed("music_dudorederav_jackpotwinframe.mp3"), frames + 1);
    bool grandLayer = false;
    ASSERT_TRUE(finishTheRound([&] { grandLayer = grandLayer || find<JackpotGrandWinLayer>(); }));
    EXPECT_FALSE(grandLayer);
    const LinkPayout& payout = paid();
    EXPECT_GT(payout.grand, 0);
    EXPECT_EQ(payout.total, litWorth() + payout.grand);
    EXPECT_EQ(coins(), before - totalBet() + payout.total);
    EXPECT_FALSE(rules().grandMarked());
}

TEST_F(DudorEderavTest, ARoundChosenOverTheScattersFreeSpinsLandsThreeLitCoinsOnASpinThatCostsNothing) {
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(3));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    EXPECT_EQ(machine().chooseLayer()->offeredFreeSpins(), 5);
    const std::int64_t balance = coins();
    ASSERT_TRUE(tapMember("touch_sprite2"));
    ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 20));
    EXPECT_THAT(rules().lockedCells(),
                testing::UnorderedElementsAre(MatrixPos{2, 1}, MatrixPos{2, 2}, MatrixPos{2, 3}));
    ASSERT_TRUE(finishTheRound());
    EXPECT_EQ(coins(), balance + paid().total) << "the round's spin took no bet";
}

// The choice claims only the tap that answers it: one beside both pictures, and any after the answer, go on
// to whatever lies beneath.
TEST_F(DudorEderavTest, TheChoiceTakesOnlyTheTapThatAnswersIt) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    wait(1);
    LinkChoicePopup* choice = machine().chooseLayer();
    auto* beneath = scene()->add<TouchesBeneath>();
    beneath->claims = true;
    beneath->enableTouches(choice->touchPriority() + 1, true);
    const engine::Rect first = find("touch_sprite1", choice)->worldBounds();
    const engine::Rect second = find("touch_sprite2", choice)->worldBounds();
    const engine::Vec2 beside{std::min(first.minX(), second.minX()) - 10, 10};
    ASSERT_FALSE(first.contains(beside) || second.contains(beside));

    tap(beside);
    EXPECT_EQ(beneath->touches, 1) << "a tap on neither picture";
    ASSERT_TRUE(tapMember("touch_sprite2"));
    EXPECT_EQ(beneath->touches, 1) << "the answer is the choice's";
    tap(beside);
    EXPECT_EQ(beneath->touches, 2) << "a tap after the answer";
    beneath->removeFromParent();
    ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 20)) << "the answer stands";
}

TEST_F(DudorEderavTest, FreeSpinsChosenSlideWildsOntoWholeReelsAndLandNoCoins) {
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(1));
    setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, always(2)); // enters at row 1
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    ASSERT_TRUE(tapMember("touch_sprite1"));
    ASSERT_TRUE(waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Free; }, 30));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 5);
    landCoins(5);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_THAT(rules().stopSpecials(), testing::IsEmpty());
    ASSERT_THAT(rules().getChangeBigSymbolInfo(), testing::SizeIs(1));
    const int reel = rules().getChangeBigSymbolInfo().front().start.y;
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid::at({row, reel}), SYMBOL_WILD) << row;
    }
    EXPECT_EQ(screen().reelLayer(reel)->getCopyMoveLayer(), nullptr)
        << "the slide is over and the reel shows its wilds";
}

TEST_F(DudorEderavTest, TheFreeSpinsLeftStandOnThePoolsPanelWhileFreeSpinsRunAndGoWithTheirResult) {
    const engine::Node* plate = linkScreen().jackpotLabels().panel()->child<engine::Node>(1);
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->isVisible());
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    ASSERT_TRUE(tapMember("touch_sprite1"));
    ASSERT_TRUE(waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Free; }, 30));
    EXPECT_TRUE(plate->isVisible());
    for (int spin = 0; spin < 10 && !find<RewardFreespinOver>(); ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
        EXPECT_TRUE(find<RewardFreespinOver>() || plate->isVisible()) << spin;
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    ASSERT_TRUE(collect());
    wait(2);
    EXPECT_FALSE(plate->isVisible()) << "no count of free spins is left on the panel";
}

TEST_F(DudorEderavTest, AnOwedBigWinInFreeSpinsIsARoundWhoseWinJoinsTheFreeSpinsOnce) {
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    ASSERT_TRUE(tapMember("touch_sprite1"));
    ASSERT_TRUE(waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Free; }, 30));
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(rules().roundRunning()) << "free spins land coins only for an owed big win";
    EXPECT_THAT(rules().stopSpecials(), testing::SizeIs(3));
    ASSERT_TRUE(waitUntil(collecting, 120));
    ASSERT_TRUE(finishTheRound());
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl()) << "the round gave the big win";
    const std::int64_t round = paid().total;
    EXPECT_EQ(round, litWorth());
    EXPECT_LT(coins(), balance + round) << "the round's win waits for the end of free spins";
    EXPECT_GE(unpaidWin(), before + round) << "the free spins' kept win holds the round's";
    for (int spin = 0; spin < 20 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_GE(unpaidWin(), before + round);
}

} // namespace
