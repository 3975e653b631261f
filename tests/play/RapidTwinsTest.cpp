// The twin rapid machines played whole: a side's rapid symbols pay its ladder from its own pool, and three
// scatters play the roulette to its free spins in the chosen side's look.

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "jackpots/JackPotCenter.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/TestSpinPath.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/QuestOnMachine.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "themes/rapid/TwinRapidRoulette.h"
#include "themes/razovozuved/RazovoZuvedGameLayer.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoGameLayer.h"
#include "tools/driver/LevelRows.h"
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace machine;

namespace {

/// The count tables of every bet step.
constexpr CsvLevelsInfo::Row CsvLevelsInfo::*kCountRows[] = {
    &CsvLevelsInfo::vecWinJackpotRewardPro, &CsvLevelsInfo::vecWinJackpotRewardProOne,
    &CsvLevelsInfo::vecWinJackpotRewardProTwo, &CsvLevelsInfo::vecWinJackpotRewardProThree};

class RapidTwinsTest : public FeatureTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(GetParam()));
        // With the day's tasks that these spins would finish paid, so that only the machine moves the
        // balance.
        finishDailyWinTasks();
    }

    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    /// Every spin shows `count` rapid symbols of a side (0 yin, 1 yang), each the side's wild, none mixed,
    /// and draws no scatters, whose side choice would open beside them; a test that wants scatters rigs them.
    static void drawRapid(int count, int side) {
        drawNoScatters();
        for (auto row : kCountRows) {
            setRow(row, always(count));
        }
        setRow(&CsvLevelsInfo::vecJackpotTypeProb, always(side));
        setRow(&CsvLevelsInfo::vecJackpotIcontypeProb, always(1));
        setRow(&CsvLevelsInfo::vecMixJackpotIcontypeProb, {});
    }
    /// Waits for the spin to end, collecting the celebration of a big win and closing the machine's popups as
    /// they stand.
    bool settle() {
        for (int taps = 0; taps < 6 && !waitUntilIdle(4); ++taps) {
            if (find<RapidJackPotSettlementLayer>()) {
                (void)tapLabel("COLLECT");
            }
            if (find<RapidFreeSpinSettlementLayer>()) {
                (void)tapLabel("START");
            }
            if (find<BigAndMegaLayer>()) {
                tap(engine::screenCenter() + engine::Vec2{0, 200});
                wait(1);
                (void)tapLabel("COLLECT");
            }
        }
        return waitUntilIdle();
    }
    static TwinRapidGameLayer& twin() { return dynamic_cast<TwinRapidGameLayer&>(screen()); }
    /// The roulette's segments: a ladder row of five, one of nine, and ten free spins, each as likely.
    static void setRoulette() {
        setRow(&CsvLevelsInfo::vecUpRouletteRewardType, {1, 1, 0});
        setRow(&CsvLevelsInfo::vecUpRouletteRewardNum, {5, 9, 10});
        for (auto row :
             {&CsvLevelsInfo::vecUpRouletteRewardProb, &CsvLevelsInfo::vecUpRouletteRewardProbOne,
              &CsvLevelsInfo::vecUpRouletteRewardProbTwo, &CsvLevelsInfo::vecUpRouletteRewardProbThree}) {
            setRow(row, {3, 1, 1, 1});
        }
    }
    /// Three scatters and no rapid symbols open the side choice; gives whether it opened.
    bool openSideChoice() {
        for (auto row : kCountRows) {
            setRow(row, {});
        }
        setRoulette();
        startSpin({"012345", "1S2S4S", "234501"});
        return waitUntil([this] { return find<RapidChooseRouletteTypeLayer>() != nullptr; }, 30);
    }
    /// Takes a side (1 yin, 2 yang), and waits for its roulette to be ready.
    bool chooseSide(int side) {
        const engine::Node* card = find(side == TwinRapidGameLayer::kYin ? "m_yinSpr" : "m_yangSpr");
        if (!card || !tap(card)) {
            return false;
        }
        return waitUntil([this] { return spinButtonReady(); }, 10);
    }
    bool spinButtonReady() {
        const auto* button = find<engine::MenuItem>("m_spinMenuItem");
        return find<RapidRouletteLayer>() && button && button->isEnabled();
    }
    /// Spins the upper wheel onto a segment: the draw takes the first weight sum above `r`.
    bool spinRoulette(std::uint32_t r) {
        engine::Random::get().script({r});
        return tapLabel("SPIN");
    }
    /// At the lowest bet, three scatters, the yin side, and the roulette's ten free spins (the row of nine
    /// being locked, a draw of 1 lands on them).
    bool enterFreeSpins() {
        gameState().setLastBetValueIdx(0);
        if (!openSideChoice() || !chooseSide(TwinRapidGameLayer::kYin) || !spinRoulette(1) ||
            !waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30) ||
            !tapLabel("START")) {
            return false;
        }
        return waitUntil([] { return isFreeSpinning() || isInFreeSpinRound(); }, 30);
    }
    /// The visit's reported win total that the machine's rapid symbols add to.
    static std::int64_t ladderTotal() {
        const VisitStats& visit = screen().visitStats();
        return twin().theme().ladderReportedIn == rapid::ReportedIn::Wins ? visit.m_lServerWinTotalA
                                                                          : visit.m_lServerWinTotalB;
    }
    static std::int64_t pool(const std::string& side, JACKPOT_TYPE tier) {
        return JackPotCenter::getInstance()->valueInPlay(GetParam() + side, tier);
    }
    /// A side's tier started again at its least, so that the seconds of play before its payment only grow it:
    /// one that the profile's start left near its most begins again on the way, and pays less than it showed.
    static std::int64_t restartedPool(const std::string& side, JACKPOT_TYPE tier) {
        JackPotCenter::getInstance()->resetCurrentJackpotData(GetParam() + side, tier, true);
        return pool(side, tier);
    }
    /// Waits for the yang ladder's row of five to light as the rapid symbols play, before the row is paid.
    bool waitForYangRowOfFive() {
        return waitUntil(
            [] {
                const TwinRapidJackPotLayer* panel = twin().jackpotPanel();
                return panel && panel->lastTimeline() == "yangjackPot5";
            },
            30);
    }
    /// When a side's tier last started again.
    static std::int64_t poolTime(const std::string& side, JACKPOT_TYPE tier) {
        return engine::Settings::shared().getInt64(JackPotCenter::getJackpotTimestampKey(
            tier, JackPotCenter::getInstance()->getJackpotLinkNameForMap(GetParam() + side)));
    }
};

TEST_P(RapidTwinsTest, FiveRapidSymbolsOfASidePayItsLowestLadderRowFromItsOwnPool) {
    drawRapid(5, 1);
    const std::int64_t yang = restartedPool("Yang", JACKPOT_MINI);
    ASSERT_GT(yang, 0);
    const std::int64_t before = coins();
    pressSpin();
    // The yang ladder's row of five lights while the rapid symbols play, before the row is paid.
    ASSERT_TRUE(waitForYangRowOfFive()) << describe();
    EXPECT_FALSE(find<RapidJackPotSettlementLayer>());
    // The popup shows the row that paid: its count, the side's picture, the amount and no multiplier.
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    const std::int64_t paid = lastWin();
    EXPECT_GE(paid, yang) << "the row is paid as the popup opens";
    EXPECT_EQ(textOf("m_jackpotTypeLabel"), "5");
    EXPECT_FALSE(find("m_multipleLabel")->isVisible());
    std::string amount = textOf("m_jackPotWinsLabel");
    std::erase(amount, ',');
    EXPECT_GE(std::stoll(amount), yang);
    const auto* picture = find<engine::Sprite>("m_jackpotSpr");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pictureName(), twin().theme().sidePictures[1]) << "the yang side's picture";
    wait(1);
    EXPECT_TRUE(find<RapidJackPotSettlementLayer>()) << "it waits for collect";
    ASSERT_TRUE(tapLabel("COLLECT"));
    (void)tapLabel("COLLECT");
    ASSERT_TRUE(settle()) << describe();
    EXPECT_FALSE(find<RapidJackPotSettlementLayer>());
    EXPECT_EQ(twin().rules().rules().counting().size(), 5u);
    EXPECT_EQ(twin().rules().rules().jackpotSide(), 1);
    EXPECT_EQ(lastWin(), paid) << "collect pays nothing more";
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0)
        << "the payment owes nothing more";
}

// The row that lights is owed from then on, and its pool starts again in the same write: killed before the
// payment, the next launch pays it once, and the pool is not won twice.
TEST_P(RapidTwinsTest, AKillWhileTheLadderRowIsLitPaysItOnceAtTheNextLaunch) {
    drawRapid(5, 1);
    const std::int64_t yang = pool("Yang", JACKPOT_MINI);
    const std::int64_t fullSince = poolTime("Yang", JACKPOT_MINI);
    pressSpin();
    ASSERT_TRUE(waitForYangRowOfFive()) << describe();
    const std::int64_t owed = UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin();
    EXPECT_GE(owed, yang);
    const std::int64_t restartedAt = poolTime("Yang", JACKPOT_MINI);
    EXPECT_NE(restartedAt, fullSince) << "the owed row has left its pool";
    EXPECT_LT(pool("Yang", JACKPOT_MINI), yang);
    wait(0.2f);
    EXPECT_EQ(textOf("lab_jp_yangrange_5"), DataCenter::changeNumToString(owed))
        << "the lit row shows what it pays";
    const std::int64_t stored = savedCoins();
    kill();
    ASSERT_TRUE(openMachine(GetParam()));
    EXPECT_EQ(coins(), stored + owed);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
    EXPECT_EQ(poolTime("Yang", JACKPOT_MINI), restartedAt) << "the pool started again once";
}

// Three scatters, a side chosen, the wheel lands a jackpot, collect, and free spins in that side's look; at
// the lowest bet the roulette's locked row shows its mask and never lands.
TEST_P(RapidTwinsTest, ThreeScattersOpenTheSideChoiceAndItsRoulettePaysAJackpotThenItsFreeSpins) {
    gameState().setLastBetValueIdx(0);
    const std::int64_t before = coins();
    ASSERT_TRUE(openSideChoice()) << describe();
    EXPECT_FALSE(find<RapidRouletteLayer>());
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYang)) << describe();
    EXPECT_FALSE(find<RapidChooseRouletteTypeLayer>());
    auto* roulette = find<RapidRouletteLayer>();
    ASSERT_TRUE(roulette);
    EXPECT_EQ(roulette->getLayerStyleType(), TwinRapidGameLayer::kYang);
    EXPECT_EQ(textOf("uplabelfont1"), "9");
    EXPECT_EQ(textOf("bottomlabelfont0"), "x" + std::to_string(roulette->wheel().multiplier(0)));
    EXPECT_FALSE(find("upmengbanspr0")->isVisible());
    EXPECT_TRUE(find("upmengbanspr1")->isVisible()) << "the row of nine is locked at the lowest bet";
    EXPECT_FALSE(find("upmengbanspr2")->isVisible());

    // Locked, the row of nine weighs nothing: a draw of 1 passes over it to the free spins, one of 0 is the
    // row of five.
    const std::int64_t yangMini = restartedPool("Yang", JACKPOT_MINI);
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(roulette->landingUpper(), 0);
    EXPECT_EQ(textOf("m_jackpotTypeLabel"), "5");
    const auto* picture = find<engine::Sprite>("m_jackpotSpr");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pictureName(), twin().theme().sidePictures[1]);
    const std::int64_t paid = coins() - (before - totalBet());
    EXPECT_GE(paid, yangMini) << "the row is paid as the popup opens";
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return spinButtonReady(); }, 10)) << "the roulette goes on";
    EXPECT_EQ(coins(), before - totalBet() + paid) << "collect pays nothing more";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_FALSE(isFreeSpinning());

    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(roulette->landingUpper(), 2);
    EXPECT_EQ(textOf("m_addFreeSpinNumLabel"), "10");
    EXPECT_EQ(find<RapidFreeSpinSettlementLayer>()->getLayerType(), RapidFreeSpinSettlementLayer::Kind::Won);
    // The popup knows no side, so it shows both sides' pictures: with the machine's mascot alone, the tiger's
    // spins opened under the dragon.
    for (std::string_view side : twin().theme().sidePictures) {
        const auto pictures = findAll<engine::Sprite>({}, find<RapidFreeSpinSettlementLayer>());
        EXPECT_TRUE(std::ranges::any_of(pictures, [&](const engine::Sprite* picture) {
            return picture->isVisible() && picture->pictureName() == side;
        })) << side;
    }
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    EXPECT_FALSE(find<RapidRouletteLayer>());
    EXPECT_EQ(twin().rules().getAddFreeSpinNum(), 10);
    EXPECT_GE(lineLogic().getFreeSpinCount(), 9);
    EXPECT_EQ(twin().layerStyleType(), TwinRapidGameLayer::kYang);
    ASSERT_TRUE(GameMainBgLayer::Instance());
    EXPECT_TRUE(waitUntil([] { return GameMainBgLayer::Instance()->lastTimeline() == "changeRed"; }, 2))
        << "the yang side's look";
    EXPECT_EQ(coins(), before - totalBet() + paid);
}

// The roulette's popups hand back to the roulette on screen, whatever the effect in play: once play beside it
// had moved that on, the free spins that the roulette landed on closed their popup into nothing, and the
// roulette stood for good with its SPIN disabled.
TEST_P(RapidTwinsTest, TheRouletteEndsInItsFreeSpinsWhateverTheEffectInPlay) {
    gameState().setLastBetValueIdx(0);
    ASSERT_TRUE(openSideChoice()) << describe();
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYang)) << describe();
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30));
    twin().showGameAnima();
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return spinButtonReady(); }, 10)) << "the roulette goes on";
    twin().showGameAnima();
    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30));
    EXPECT_EQ(find<RapidFreeSpinSettlementLayer>()->getLayerType(), RapidFreeSpinSettlementLayer::Kind::Won);
    ASSERT_TRUE(tapLabel("START"));
    EXPECT_TRUE(waitUntil([this] { return find<RapidRouletteLayer>() == nullptr; }, 10)) << describe();
    EXPECT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30));
}

// The dragon machine's six rapid symbols take the big win owed in the spin that opens the roulette, so its
// first spin is drawn by the weights, as on its twin, which leaves the win owed and never forces a spin.
TEST_P(RapidTwinsTest, TheBigWinThatTheSixRapidSymbolsTookForcesNoRouletteSpin) {
    gameState().setLastBetValueIdx(0);
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setIsInBigWinCtrl(true);
    for (auto row : kCountRows) {
        setRow(row, {});
    }
    setRoulette();
    startSpin({"012345", "1S2S4S", "234501"});
    // The six rapid symbols' ladder row is collected first; then the scatters open the side choice.
    ASSERT_TRUE(waitPastBigWins(
        [this] {
            if (find<RapidJackPotSettlementLayer>()) {
                (void)tapLabel("COLLECT");
            }
            return find<RapidChooseRouletteTypeLayer>() != nullptr;
        },
        60))
        << describe();
    const bool showsSix = twin().theme().forcedBigWinShowsSix;
    EXPECT_EQ(twin().rules().rules().counting().size(), showsSix ? 6u : 0u);
    EXPECT_EQ(outcome.getIsInBigWinCtrl(), !showsSix);
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(find<RapidRouletteLayer>()->landingUpper(), 2) << "drawn by the weights, past the locked row";
}

// A big win owed as the roulette opens lands the dragon machine's first roulette spin on segment 0, and only
// the first; the roulette leaves the win owed. Its twin draws every spin.
TEST_P(RapidTwinsTest, ABigWinOwedAsTheRouletteOpensLandsTheDragonMachinesFirstSpinOnSegmentZero) {
    gameState().setLastBetValueIdx(0);
    ASSERT_TRUE(openSideChoice()) << describe();
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setIsInBigWinCtrl(true);
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    auto* roulette = find<RapidRouletteLayer>();
    ASSERT_TRUE(spinRoulette(1));
    const bool forced = twin().theme().forcedBigWinShowsSix;
    if (!forced) {
        ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30));
        EXPECT_EQ(roulette->landingUpper(), 2);
        EXPECT_TRUE(outcome.getIsInBigWinCtrl());
        return;
    }
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(roulette->landingUpper(), 0);
    EXPECT_TRUE(outcome.getIsInBigWinCtrl()) << "left for the rules that show it";
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return spinButtonReady(); }, 10)) << describe();
    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(roulette->landingUpper(), 2) << "only the first spin is forced";
}

// The dragon machine's popups click as their button is pressed, once, as its roulette's SPIN does; its twin's
// popups close silently.
TEST_P(RapidTwinsTest, TheDragonMachinesPopupButtonsClickAsTheyArePressed) {
    gameState().setLastBetValueIdx(0);
    ASSERT_TRUE(openSideChoice()) << describe();
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    const engine::Audio& audio = engine::Audio::shared();
    const std::string click = TwinRapidGameLayer::soundOf("_spinclicked_effect.mp3");
    const int clicks = twin().theme().rouletteTakesScreenPlace ? 1 : 0;
    int before = audio.timesPlayed(click);
    ASSERT_TRUE(tapLabel("COLLECT"));
    (void)tapLabel("COLLECT");
    EXPECT_EQ(audio.timesPlayed(click) - before, clicks) << "collect";
    ASSERT_TRUE(waitUntil([this] { return spinButtonReady(); }, 10)) << describe();
    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30))
        << describe();
    before = audio.timesPlayed(click);
    ASSERT_TRUE(tapLabel("START"));
    (void)tapLabel("START");
    EXPECT_EQ(audio.timesPlayed(click) - before, clicks) << "start";
}

// The upper wheel stands in the middle under the roulette's title, and steps aside while a multiplier's lower
// wheel stands beside it, the two of them on screen.
TEST_P(RapidTwinsTest, TheUpperWheelStandsInTheMiddleAndStepsAsideForTheLowerOne) {
    gameState().setLastBetValueIdx(3);
    ASSERT_TRUE(openSideChoice()) << describe();
    setRow(&CsvLevelsInfo::vecUpRouletteRewardType, {2, 1, 0});
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    const auto middle = [this](const char* name) { return find(name)->worldBounds().center().x; };
    const float centre = engine::screenCenter().x;
    EXPECT_NEAR(middle("m_upRouletteSpr"), centre, 2);
    EXPECT_NEAR(find<engine::MenuItem>("m_spinMenuItem")->worldBounds().center().x, centre, 2);
    EXPECT_FALSE(find("m_bottomRouletteSpr")->isShown());

    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    ASSERT_TRUE(find("m_bottomRouletteSpr")->isShown());
    const engine::Rect upper = find("m_upRouletteSpr")->worldBounds();
    const engine::Rect lower = find("m_bottomRouletteSpr")->worldBounds();
    EXPECT_LT(upper.center().x, centre - 100);
    EXPECT_GT(lower.minX(), upper.center().x);
    EXPECT_GT(upper.minX(), 0);
    EXPECT_LT(lower.maxX(), engine::visibleSize().width);

    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return spinButtonReady(); }, 10)) << describe();
    EXPECT_NEAR(middle("m_upRouletteSpr"), centre, 2) << "back in the middle once the lower wheel has gone";
}

// A landing on "jackpot times lower" owes its row as the upper wheel stops, and the row times the lower
// wheel's multiplier once that is drawn: killed while the lower wheel turns, the next launch pays it once.
TEST_P(RapidTwinsTest, AKillWhileTheLowerWheelTurnsPaysTheRowTimesItsMultiplierOnce) {
    gameState().setLastBetValueIdx(3);
    ASSERT_TRUE(openSideChoice()) << describe();
    setRow(&CsvLevelsInfo::vecUpRouletteRewardType, {2, 1, 0});
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    auto* roulette = find<RapidRouletteLayer>();
    const std::int64_t row = restartedPool("Yin", JACKPOT_MINI);
    const std::int64_t fullSince = poolTime("Yin", JACKPOT_MINI);
    const auto owedNow = [] { return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(); };
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([&] { return find("m_bottomRouletteSpr")->isShown(); }, 30)) << describe();
    EXPECT_GE(owedNow(), row) << "the row is owed as it stops";
    const std::int64_t restartedAt = poolTime("Yin", JACKPOT_MINI);
    EXPECT_NE(restartedAt, fullSince) << "and leaves its pool";
    ASSERT_TRUE(waitUntil(
        [&] { return roulette->isTurning() && roulette->turning() == find("m_bottomRouletteSpr"); }, 10))
        << describe();
    wait(0.5f);
    ASSERT_FALSE(find<RapidJackPotSettlementLayer>()) << "the lower wheel still turns";
    const int multiplier = roulette->wheel().multiplier(roulette->landingLower());
    const std::int64_t owed = owedNow();
    EXPECT_GE(owed, row * multiplier);
    EXPECT_LT(owed, row * (multiplier + 1)) << "the row as it stood, times the multiplier";
    const std::int64_t stored = savedCoins();
    kill();
    ASSERT_TRUE(openMachine(GetParam()));
    EXPECT_EQ(coins(), stored + owed);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0);
    EXPECT_EQ(poolTime("Yin", JACKPOT_MINI), restartedAt) << "owed twice, the pool started again once";
}

TEST_P(RapidTwinsTest, ASideTouchedDownButLiftedElsewhereIsNotTaken) {
    ASSERT_TRUE(openSideChoice()) << describe();
    auto* choice = find<RapidChooseRouletteTypeLayer>();
    const engine::Node* yin = find("m_yinSpr");
    ASSERT_TRUE(choice && yin);
    wait(0.5f);
    drag(yin->worldPosition(), engine::screenCenter() + engine::Vec2{0, 330});
    wait(0.5f);
    EXPECT_EQ(choice->pickedSide(), 0);
    EXPECT_EQ(choice->pendingSide(), 0);
    EXPECT_EQ(choice->runningTimeline(), "await");
    EXPECT_FALSE(find<RapidRouletteLayer>());
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    EXPECT_EQ(find<RapidRouletteLayer>()->getLayerStyleType(), TwinRapidGameLayer::kYin);
}

TEST_P(RapidTwinsTest, ThreeScattersInFreeSpinsShowTheSpinsAddedAndTheRoundGoesOnAtStart) {
    ASSERT_TRUE(enterFreeSpins()) << describe();
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn)) << describe();
    rig({"012345", "1S2S4S", "234501"});
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_EQ(twin().rules().getAddFreeSpinNum(), TwinRapidRules::kThreeScattersAdd);
    EXPECT_EQ(textOf("m_addFreeSpinNumLabel"), std::to_string(TwinRapidRules::kThreeScattersAdd));
    // The twin with two layouts shows its own for spins added in free spins.
    EXPECT_TRUE(shows(twin().theme().twoFreeSpinLayouts ? "MORE FREE SPINS" : "FREE SPINS"));
    wait(2);
    ASSERT_TRUE(find<RapidFreeSpinSettlementLayer>()) << "it waits for start";
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() == nullptr; }, 5));
    EXPECT_TRUE(waitPastBigWins(reelsTurn)) << "the round goes on";
}

TEST_P(RapidTwinsTest, ALadderWonInFreeSpinsJoinsTheRoundAndIsReportedAsAWin) {
    ASSERT_TRUE(enterFreeSpins()) << describe();
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    drawRapid(5, 0);
    const std::int64_t yin = restartedPool("Yin", JACKPOT_MINI);
    const std::int64_t reported = ladderTotal();
    ASSERT_TRUE(waitUntil([] { return twin().rules().rules().counting().size() == 5; }, 30)) << describe();
    wait(3);
    EXPECT_GE(ladderTotal() - reported, yin);
}

// The rapid symbols' pay is reported in one of the visit's two win totals, the machine's own; a jackpot that
// the roulette lands is reported in both.
TEST_P(RapidTwinsTest, ALadderIsReportedInTheMachinesOwnTotalAndARouletteJackpotInBoth) {
    const VisitStats& visit = screen().visitStats();
    const bool inWins = twin().theme().ladderReportedIn == rapid::ReportedIn::Wins;
    drawRapid(3, 0);
    std::int64_t wins = visit.m_lServerWinTotalA;
    std::int64_t features = visit.m_lServerWinTotalB;
    startSpin({"012345", "123450", "234501"});
    ASSERT_TRUE(waitUntil([] { return twin().currentEffect() != EFFECT_IDLE; }, 30)) << describe();
    ASSERT_TRUE(settle()) << describe();
    // Three rapid symbols pay the total bet; where they stand as wilds a line may pay beside them, and lines
    // are always in the wins total.
    const std::int64_t rapidPay = totalBet();
    const std::int64_t lines = lastWin() - rapidPay;
    ASSERT_GE(lines, 0);
    EXPECT_EQ(visit.m_lServerWinTotalA - wins, lines + (inWins ? rapidPay : 0));
    EXPECT_EQ(visit.m_lServerWinTotalB - features, inWins ? 0 : rapidPay);

    gameState().setLastBetValueIdx(0);
    ASSERT_TRUE(openSideChoice()) << describe();
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYang)) << describe();
    wins = visit.m_lServerWinTotalA;
    features = visit.m_lServerWinTotalB;
    const std::int64_t before = coins();
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    const std::int64_t jackpot = coins() - before;
    ASSERT_GT(jackpot, 0);
    EXPECT_EQ(visit.m_lServerWinTotalA - wins, jackpot);
    EXPECT_EQ(visit.m_lServerWinTotalB - features, jackpot);
}

// On a quest of this machine a jackpot of the rapid symbols counts as a winning spin when it is the spin's
// whole win, and a jackpot that the roulette lands counts only its coins: the spin that opened it has counted
// already.
TEST_P(RapidTwinsTest, OnAQuestARouletteJackpotCountsItsCoinsButNoWinningSpin) {
    ASSERT_TRUE(questOnMachine(GetParam(), {{"WinTimes", 100}, {"WinCoin", 1'000'000'000'000}}));

    // Three rapid symbols and no line: their pay is the spin's whole win.
    drawRapid(3, 0);
    startSpin({"012345", "123450", "234501"});
    ASSERT_TRUE(waitUntil([] { return twin().currentEffect() != EFFECT_IDLE; }, 30)) << describe();
    ASSERT_TRUE(settle()) << describe();
    EXPECT_EQ(questProgress("WinTimes"), 1);
    EXPECT_EQ(questProgress("WinCoin"), lastWin());

    gameState().setLastBetValueIdx(0);
    ASSERT_TRUE(openSideChoice()) << describe();
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYang)) << describe();
    ASSERT_EQ(lastWin(), 0) << "the scatters paid nothing: the jackpot will be the spin's whole win";
    const std::int64_t wins = questProgress("WinTimes");
    const std::int64_t coinsCounted = questProgress("WinCoin");
    const std::int64_t before = coins();
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    const std::int64_t jackpot = coins() - before;
    ASSERT_GT(jackpot, 0);
    EXPECT_EQ(questProgress("WinCoin") - coinsCounted, jackpot);
    EXPECT_EQ(questProgress("WinTimes"), wins);
}

// Played at once, as the measuring tools play it, the roulette gives all that its jackpots paid: a row times
// the lower wheel too, so that the return counted is the coins that reached the balance.
TEST_P(RapidTwinsTest, TheRoulettePlayedAtOnceGivesEveryJackpotItPaidTimesTheLowerWheel) {
    setRow(&CsvLevelsInfo::vecUpRouletteRewardType, {2, 0});
    setRow(&CsvLevelsInfo::vecUpRouletteRewardNum, {5, 10});
    for (auto row :
         {&CsvLevelsInfo::vecUpRouletteRewardProb, &CsvLevelsInfo::vecUpRouletteRewardProbOne,
          &CsvLevelsInfo::vecUpRouletteRewardProbTwo, &CsvLevelsInfo::vecUpRouletteRewardProbThree}) {
        setRow(row, {2, 1, 1});
    }
    setRow(&CsvLevelsInfo::vecBottomRouletteRewardNum, {3});
    setRow(&CsvLevelsInfo::vecBottomRouletteRewardProb, {1, 1});
    const std::int64_t before = coins();
    // The first landing is the row times the lower wheel; the roulette goes on to its free spins.
    engine::Random::get().script({0});
    const std::int64_t won = twin().playRouletteAtOnce(TwinRapidGameLayer::kYin);
    EXPECT_GT(won, 0);
    EXPECT_EQ(won, coins() - before);
    EXPECT_GT(twin().rules().getAddFreeSpinNum(), 0);
}

// The measuring run counts a ladder row and the bets that three or four rapid symbols pay, as the balance
// receives them.
TEST_P(RapidTwinsTest, TheMeasuringRunCountsTheRapidSymbolsPayAsTheBalanceReceivesIt) {
    setCoins(1'000'000'000);
    for (const int count : {3, 4, 5}) {
        drawRapid(count, 0);
        const std::int64_t before = coins();
        const std::int64_t counted = gameState().getTestTotalWinCoin();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        ASSERT_EQ(twin().rules().rules().counting().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(gameState().getTestTotalWinCoin() - counted, coins() - before + totalBet()) << count;
    }
}

// In a bought repeat of the round a ladder row joins the repeat's total, the one that the round's end pays
// when it is the larger, and leaves the first round's as it was.
TEST_P(RapidTwinsTest, ALadderWonInABoughtRepeatJoinsTheRepeatsTotal) {
    ASSERT_TRUE(enterFreeSpins()) << describe();
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    gameState().freeSpin.repeatRunning = true;
    const std::int64_t first = gameState().getFreeSpinWinCoinFirst();
    drawRapid(5, 0);
    const std::int64_t yin = restartedPool("Yin", JACKPOT_MINI);
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    EXPECT_GE(gameState().getFreeSpinWinCoinSecond(), yin);
    EXPECT_EQ(gameState().getFreeSpinWinCoinFirst(), first);
    gameState().freeSpin.repeatRunning = false;
}

// A bought repeat plays the round's ten spins again, counting them down from the first, in the round's side,
// and then sets both rounds side by side.
TEST_P(RapidTwinsTest, ABoughtRepeatPlaysTheRoundsSpinsAgainAndComparesTheTwo) {
    constexpr int kRoundSpins = 10;
    gameState().freeSpin.roundCount = 5; // an earlier round's, on another machine
    ASSERT_TRUE(enterFreeSpins()) << describe();
    for (int spin = 0; spin < kRoundSpins; ++spin) {
        ASSERT_TRUE(waitForNextSpin()) << "spin " << spin << ": " << describe();
        rig(losingGrid());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(buyRepeatTime()) << describe();
    ASSERT_TRUE(tapMember("remenu"));
    int played = 0;
    for (; played < kRoundSpins + 4 && !find<FreespinOver>(); ++played) {
        if (!waitPastBigWins([this] { return reelsTurn() || find<FreespinOver>() != nullptr; })) {
            break;
        }
        if (find<FreespinOver>()) {
            break;
        }
        EXPECT_TRUE(isFreeSpinning()) << "spin " << played << ": " << describe();
        EXPECT_EQ(lineLogic().getFreeSpinCount(), kRoundSpins - 1 - played) << "spin " << played;
        rig(losingGrid());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
    EXPECT_EQ(played, kRoundSpins) << describe();
    EXPECT_FALSE(find<RapidChooseRouletteTypeLayer>()) << "the repeat plays the round's spins, not a choice";
    EXPECT_EQ(twin().layerStyleType(), TwinRapidGameLayer::kYin);
    EXPECT_TRUE(waitForResult<FreespinOver>()) << describe();
}

TEST_P(RapidTwinsTest, ThreeOrFourRapidSymbolsPayTheBetOrFiveBetsAtOnceWithoutAPopup) {
    for (const int count : {3, 4}) {
        drawRapid(count, 0);
        const std::int64_t before = coins();
        // No line can win: the rapid symbols alone pay.
        startSpin({"012345", "123450", "234501"});
        ASSERT_TRUE(waitUntil([] { return twin().currentEffect() != EFFECT_IDLE; }, 30)) << describe();
        ASSERT_TRUE(settle()) << describe();
        EXPECT_EQ(twin().rules().rules().counting().size(), static_cast<std::size_t>(count));
        const std::int64_t bets = count == 3 ? 1 : 5;
        EXPECT_GE(lastWin(), bets * totalBet()) << count << " rapid symbols";
        EXPECT_EQ(coins(), before - totalBet() + lastWin());
        EXPECT_EQ(savedCoins(), coins());
    }
}

// With fewer than three scatters a landing scatter blings only where three may still come: never on the fifth
// reel, on the fourth only beside one on the second or third reel, on the others always.
TEST_P(RapidTwinsTest, ALandingScatterBlingsOnlyWhereThreeMayStillCome) {
    const engine::Audio& audio = engine::Audio::shared();
    for (auto row : kCountRows) {
        setRow(row, {});
    }
    const struct {
        const char* middle;
        int blings;
    } cases[] = {
        {"123S50", 0}, // alone on the fourth reel
        {"1S3S50", 2}, // the fourth beside the second
        {"12SS50", 2}, // the fourth beside the third
        {"S234S0", 1}, // the fifth never
        {"S2345S", 2}, // the first and the sixth always
    };
    for (const auto& [middle, blings] : cases) {
        const int before = audio.timesPlayed("Orchard_bonus_one.mp3");
        startSpin({"012345", middle, "234501"});
        ASSERT_TRUE(settle()) << describe();
        EXPECT_EQ(audio.timesPlayed("Orchard_bonus_one.mp3") - before, blings) << middle;
    }
}

// The rapid symbols pay before the spin's small-win celebration, which sounds for the whole win, theirs with
// the lines': four of them alone (five bets) sound the third of the machine's four win sounds.
TEST_P(RapidTwinsTest, TheSmallWinSoundIsThatOfTheSpinsWinWithTheRapidSymbolsPay) {
    const engine::Audio& audio = engine::Audio::shared();
    const auto sound = [](int band) {
        return TwinRapidGameLayer::soundOf(fmt::format("_lastwin{}_effect.mp3", band));
    };
    for (const int count : {3, 4}) {
        drawRapid(count, 0);
        int before[5] = {};
        for (int band = 1; band <= 4; ++band) {
            before[band] = audio.timesPlayed(sound(band));
        }
        startSpin({"012345", "123450", "234501"});
        ASSERT_TRUE(settle()) << describe();
        const double bets = static_cast<double>(lastWin()) / static_cast<double>(totalBet());
        ASSERT_GE(bets, count == 3 ? 1 : 5) << describe();
        const int expected = bets <= 1 ? 1 : bets <= 3 ? 2 : bets <= 5 ? 3 : 4;
        for (int band = 1; band <= 4; ++band) {
            EXPECT_EQ(audio.timesPlayed(sound(band)) - before[band], band == expected ? 1 : 0)
                << count << " rapid symbols, a win of " << bets << " bets, sound " << band;
        }
    }
}

// The WIN meter shows the rapid symbols' pay as the machine pays it: below the ladder at once, a ladder row
// as its popup closes, each before the spin's effects have ended.
TEST_P(RapidTwinsTest, TheWinMeterShowsTheRapidSymbolsPayAsItIsPaid) {
    const auto meter = [] { return screen().nodes().m_labelLastWin->text(); };
    drawRapid(3, 0);
    startSpin({"012345", "123450", "234501"});
    ASSERT_TRUE(waitUntil([] { return twin().currentEffect() != EFFECT_IDLE; }, 30)) << describe();
    ASSERT_TRUE(waitUntil([] { return twin().currentEffect() == EFFECT_IDLE; }, 30)) << describe();
    EXPECT_GE(lastWin(), totalBet());
    EXPECT_EQ(meter(), DataCenter::changeNumToString(lastWin())) << "three rapid symbols' pay";
    ASSERT_TRUE(settle()) << describe();

    drawRapid(5, 1);
    startSpin({"012345", "123450", "234501"});
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    const std::int64_t paid = lastWin();
    EXPECT_EQ(meter(), "0") << "the row shows on the meter as its popup closes";
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() == nullptr; }, 10))
        << describe();
    EXPECT_EQ(meter(), DataCenter::changeNumToString(paid));
    EXPECT_FALSE(screen().spinState().areGatesOpen()) << "before the spin's effects end";
    ASSERT_TRUE(settle()) << describe();
}

// Outside free spins the balance counts a rapid jackpot up as it is paid: a row of the roulette as its popup
// closes, while the roulette goes on.
TEST_P(RapidTwinsTest, TheBalanceCountsARapidJackpotUpAsItIsPaid) {
    const auto balance = [] { return screen().nodes().m_labelTotalCoin->text(); };
    gameState().setLastBetValueIdx(0);
    ASSERT_TRUE(openSideChoice()) << describe();
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return spinButtonReady(); }, 10)) << describe();
    EXPECT_TRUE(waitUntil([&] { return balance() == DataCenter::changeNumToString(coins()); }, 3))
        << balance() << " while the roulette holds " << coins();
    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30))
        << describe();
}

// A bet whose weights give the free-spin segments no chance: the first landing ends the roulette, and the
// queue goes on without free spins.
TEST_P(RapidTwinsTest, ARouletteWhoseFreeSpinsCannotLandEndsOnItsFirstLanding) {
    gameState().setLastBetValueIdx(3);
    ASSERT_TRUE(openSideChoice()) << describe();
    setRow(&CsvLevelsInfo::vecUpRouletteRewardProbThree, {1, 1, 0, 0});
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    ASSERT_TRUE(spinRoulette(0));
    ASSERT_TRUE(waitUntil([this] { return find<RapidJackPotSettlementLayer>() != nullptr; }, 30))
        << describe();
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return find<RapidRouletteLayer>() == nullptr; }, 10)) << describe();
    ASSERT_TRUE(settle()) << describe();
    EXPECT_FALSE(isFreeSpinning());
    EXPECT_EQ(twin().layerStyleType(), 0);
    EXPECT_EQ(twin().currentEffect(), EFFECT_IDLE);
}

TEST_P(RapidTwinsTest, AtTheLowestBetTheLockedRowsOfBothLaddersAreMasked) {
    // The panel is a layout of its own, hung under the screen's jackpot node.
    const TwinRapidJackPotLayer* panel = twin().jackpotPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), find("jackpotNode"));
    const auto masked = [this, panel](int row) {
        bool all = true;
        for (const char* side : {"yinmask", "yangmask"}) {
            const engine::Node* mask = find(side + std::to_string(row + 1));
            all = all && mask && mask->isVisible();
        }
        return all && panel->ladders().getJackPotIsLock(row);
    };
    struct Case {
        int betIndex;
        int firstLocked; // the row of the fewest rapid symbols that the bet cannot win
    };
    for (const Case& c : {Case{0, 2}, Case{3, 5}, Case{1, 3}, Case{2, 4}, Case{0, 2}}) {
        gameState().setLastBetValueIdx(c.betIndex);
        wait(0.2f);
        for (int row = 0; row < RapidJackpotPanel::kRows; ++row) {
            EXPECT_EQ(masked(row), row >= c.firstLocked) << "bet step " << c.betIndex << ", row " << row;
        }
    }
    EXPECT_EQ(textOf("lab_jp_yangrange_5"), DataCenter::changeNumToString(pool("Yang", JACKPOT_MINI)))
        << "in coins, with no currency sign";
}

TEST_P(RapidTwinsTest, AMaskedRowShowsNothingOfItsValue) {
    gameState().setLastBetValueIdx(0);
    wait(0.2f);
    for (const char* side : {"yin", "yang"}) {
        auto* open = find<engine::Label>(std::string("lab_jp_") + side + "range_5");
        auto* locked = find<engine::Label>(std::string("lab_jp_") + side + "range_9");
        ASSERT_TRUE(open && locked) << side;
        const std::optional<bool> openShows = textShowsThrough(*open, "1", "88,888,888");
        if (!openShows) {
            GTEST_SKIP() << "nothing can be drawn here";
        }
        EXPECT_TRUE(*openShows) << side;
        EXPECT_EQ(textShowsThrough(*locked, "1", "88,888,888"), false)
            << "the value shows through its cover, " << side;
    }
}

TEST_P(RapidTwinsTest, AutoSpinWaitsAtTheSideChoiceForThePlayersTapAndEndsAsTheFreeSpinsBegin) {
    gameState().setLastBetValueIdx(0);
    for (auto row : kCountRows) {
        setRow(row, {});
    }
    setRoulette();
    holdSpin();
    rig({"012345", "1S2S4S", "234501"});
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    ASSERT_TRUE(waitUntil([this] { return find<RapidChooseRouletteTypeLayer>() != nullptr; }, 30))
        << describe();
    wait(10);
    EXPECT_NE(find<RapidChooseRouletteTypeLayer>(), nullptr) << "nothing picks a side for the player";
    EXPECT_FALSE(reelsTurn()) << "no auto spin starts under the choice";
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << "the tap picks a side " << describe();
    ASSERT_TRUE(spinRoulette(1));
    ASSERT_TRUE(waitUntil([this] { return find<RapidFreeSpinSettlementLayer>() != nullptr; }, 30));
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning() || isInFreeSpinRound(); }, 30));
    EXPECT_NE(gameState().getCurrSpinMode(), SPIN_MODE::Auto) << "the round's entry ends auto spin";
}

INSTANTIATE_TEST_SUITE_P(Twins, RapidTwinsTest, testing::Values("RazovoZuved", "ZivoRivoveVizidAzizo"));

class RapidRouletteWordsTest : public RapidTwinsTest {
protected:
    void SetUp() override {
        options.window = {1024, 768};
        RapidTwinsTest::SetUp();
    }
};

// On a 4:3 window, where the roulette shrinks with the window, every word on its upper wheel still reads, at
// the 14 pixels of the words over the reels: RAPID + MULTI, shrunk to fit its segment on one line, drew at 10
// pixels there, and FREE SPINS, on one line at a thirtieth of the wheel, at 12.
TEST_P(RapidRouletteWordsTest, OnANarrowWindowEveryWordOnTheUpperWheelReads) {
    constexpr float kLetters = 14;
    gameState().setLastBetValueIdx(3);
    ASSERT_TRUE(openSideChoice()) << describe();
    ASSERT_TRUE(chooseSide(TwinRapidGameLayer::kYin)) << describe();
    wait(1);
    engine::Node* wheel = find("m_upRouletteSpr");
    ASSERT_TRUE(wheel);
    const std::vector<const engine::Label*> words = expectEachWordLegible(findAll<engine::Label>({}, wheel));
    EXPECT_GT(words.size(), 4u);
    for (const engine::Label* word : words) {
        EXPECT_GE(letterPixels(*word), kLetters) << word->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, RapidRouletteWordsTest,
                         testing::Values("RazovoZuved", "ZivoRivoveVizidAzizo"));

// The ladders stand over the reels, between the tournament box at the top left corner and the right edge.
class RapidLaddersTest : public MachineTest, public testing::WithParamInterface<float> {
protected:
    /// As tall as the bars' captions: each amount reads at the narrowest window.
    static constexpr float kLegibleHeight = 15;
    /// What a ladder keeps clear of its board's ends, in window pixels: the rim's own width.
    static constexpr float kRimClear = 5;
};

TEST_P(RapidLaddersTest, StandClearOfTheTournamentBoxAndReadAtAFontThatCanBeRead) {
    options.window = {GetParam(), 768};
    ASSERT_TRUE(openMachine("RazovoZuved"));
    engine::Node* box = screen().nodes().m_nodeTournament;
    ASSERT_TRUE(box && box->isShown()) << "the machine plays a tournament";
    float boxRight = 0;
    for (const engine::MenuItem* item : findAll<engine::MenuItem>({}, box)) {
        boxRight = std::max(boxRight, item->worldBounds().maxX());
    }
    ASSERT_GT(boxRight, 0);
    for (const char* side : {"yin", "yang"}) {
        for (int count = 5; count <= 9; ++count) {
            const std::string name = std::string("lab_jp_") + side + "range_" + std::to_string(count);
            const engine::Node* value = find(name);
            ASSERT_TRUE(value) << name;
            const engine::Rect meter = value->parent()->worldBounds();
            EXPECT_GT(meter.minX(), boxRight) << name;
            EXPECT_LT(meter.maxX(), engine::visibleSize().width) << name;
            EXPECT_GE(value->worldBounds().size.height, kLegibleHeight) << name;
        }
    }
}

// Each ladder, from its side's tag to its row of nine, stands inside the board under it, clear of both ends'
// rims: the tag stood over the left one.
TEST_P(RapidLaddersTest, EachLadderStandsInsideItsBoardFromItsTagToItsRowOfNine) {
    options.window = {GetParam(), 768};
    for (const char* key : {"RazovoZuved", "ZivoRivoveVizidAzizo"}) {
        ASSERT_TRUE(openMachine(key));
        const engine::Node* board = find("jackpot_board");
        ASSERT_TRUE(board) << key;
        const engine::Rect inside = board->worldBounds();
        for (const char* side : {"yin", "yang"}) {
            const std::string first = std::string("lab_jp_") + side + "range_5";
            const std::string last = std::string("lab_jp_") + side + "range_9";
            ASSERT_TRUE(find(first) && find(last)) << key;
            // The tag is the meter's neighbour at the row's left.
            const engine::Node* row = find(first)->parent()->parent()->parent();
            const engine::Rect tag = row->childrenOf().front()->worldBounds();
            const engine::Rect nine = find(last)->parent()->worldBounds();
            EXPECT_GE(tag.minX(), inside.minX() + kRimClear) << key << " " << side;
            EXPECT_LE(nine.maxX(), inside.maxX() - kRimClear) << key << " " << side;
        }
    }
}

// Dragon & Tiger's pair of beasts on its jackpot panel stands in the open, over no row of either ladder and
// inside the window: at the ladders' right end the dragon lay over the ends of both rows of nine.
TEST_P(RapidLaddersTest, DragonAndTigersPanelFigureStandsClearOfEveryLadderRow) {
    options.window = {GetParam(), 768};
    ASSERT_TRUE(openMachine("ZivoRivoveVizidAzizo"));
    engine::Node* figure = find("qinglongbaihubg");
    ASSERT_TRUE(figure && figure->isShown());
    std::vector<engine::Rect> drawn;
    for (const engine::Sprite* part : findAll<engine::Sprite>({}, figure)) {
        if (part->isShown()) {
            drawn.push_back(part->worldBounds());
        }
    }
    ASSERT_EQ(drawn.size(), 2u) << "the dragon and the tiger, their halos hidden at rest";
    const engine::Size window = engine::visibleSize();
    for (const engine::Rect& beast : drawn) {
        EXPECT_GE(beast.minX(), 0);
        EXPECT_LE(beast.maxX(), window.width);
        EXPECT_LE(beast.maxY(), window.height);
        for (const char* side : {"yin", "yang"}) {
            for (int count = 5; count <= 9; ++count) {
                const std::string name = std::string("lab_jp_") + side + "range_" + std::to_string(count);
                const engine::Node* value = find(name);
                ASSERT_TRUE(value) << name;
                EXPECT_FALSE(beast.intersects(value->parent()->worldBounds())) << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RapidLaddersTest, testing::Values(1370.0f, 1024.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "Wide";
                         });

} // namespace
