// Pumpkin Hex (VevivOzovivezu): coins lock for a round of respins and pay once; the scatters' free spins may
// be traded for a round that costs nothing; free spins land three coins at least.

#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/FullLightingRewardLayer.h"
#include "machine/wins/LineDisplay.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/AmountText.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/play/TapsBeneath.h"
#include "themes/vevivozovivezu/VevivOzovivezuGameLayer.h"
#include "util/SoundEffectControl.h"

#include <span>

using namespace machine;

namespace {

class VevivOzovivezuTest : public LinkMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("VevivOzovivezu"));
        // Every coin is worth twice the bet; spins land the coins that a test asks for, or none.
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        landCoins(0);
        // Scatters drawn with the coins would offer the choice in place of their round; a test that wants
        // them puts them on the grid.
        drawNoScatters();
    }

    static VevivOzovivezuGameLayer& machine() { return dynamic_cast<VevivOzovivezuGameLayer&>(screen()); }
    static VevivOzovivezuRules& rules() { return machine().witch(); }

    /// Plays a running round to its collect, and on through its popups until it has been shown to its end.
    bool finishRound() {
        if (!waitUntil([] { return rules().phase() == LinkRules::Phase::Collecting; }, 120)) {
            return false;
        }
        landCoins(0);
        return finishTheRound();
    }
};

TEST_F(VevivOzovivezuTest, SixCoinsStartARoundThatPaysTheBetTimesItsCoinsOnceAndTheNextSpinIsPlain) {
    // The round's big win would complete the daily task "task_big_win", whose toast pays its reward.
    finishDailyWinTasks();
    planRound(6, 8, 1);
    const std::int64_t before = coins();
    pressSpin();
    // Each locked coin stands on a dark tile until the count-up starts.
    const auto tiles = [this] {
        return std::ranges::count(findAll<SymbolSpriteUnit>({}, screen().getNpcLayer()),
                                  "Socre_VevivOzovivezu_Special_Black.ccbi", &SymbolSpriteUnit::getCCBName);
    };
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Respinning; }, 60));
    EXPECT_EQ(tiles(), std::ssize(machine().round().coins()));
    // As the round is paid its coins light up together; then each flares as it is counted.
    ASSERT_TRUE(waitUntil(collecting, 120));
    const auto& coinsShown = machine().round().coins();
    ASSERT_FALSE(coinsShown.empty());
    EXPECT_EQ(tiles(), 8);
    EXPECT_TRUE(
        waitUntil([&] { return coinsShown.back()->getFirstNode()->runningTimeline() == "overstart"; }, 5));
    EXPECT_TRUE(
        waitUntil([&] { return coinsShown.back()->getFirstNode()->runningTimeline() == "over"; }, 30));
    EXPECT_EQ(tiles(), 0) << "the tiles go as the first coin is counted";
    ASSERT_TRUE(finishRound());
    ASSERT_THAT(rules().roundSpecials(), testing::SizeIs(8));
    const LinkPayout& paid = machine().round().lastPayout();
    EXPECT_EQ(paid.total, 8 * 2 * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + paid.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());

    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet() + lastWin());
}

/// The value that a coin of the reels shows on its label, or "" for none.
std::string hungValue(const SymbolSpriteUnit* coin) {
    const engine::Node* label = coin ? coin->layoutChild(ReelTag::kValueLabel) : nullptr;
    if (!label) {
        return {};
    }
    for (const auto& child : label->children()) {
        if (const auto* value = dynamic_cast<const SymbolSpriteUnit*>(child.get())) {
            return value->valueText();
        }
    }
    return {};
}

// A window full of coins opens the chests before the count-up; their reward joins the last win a moment after
// they close, and the bottom bar counts the coins up from it to what the round paid.
TEST_F(VevivOzovivezuTest, TheBottomBarCountsTheCoinsUpFromTheChestsReward) {
    landCoins(15);
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitFor<FullLightingRewardLayer>(30)) << describe();
    const LinkPayout& round = paid();
    ASSERT_THAT(round.extras, testing::SizeIs(1));
    const std::int64_t before = lastWin() - round.total;
    const engine::Label* bottomWin = find<engine::Label>("font_last_win_value");
    ASSERT_TRUE(bottomWin);
    ASSERT_TRUE(waitUntil(
        [this] {
            if (const engine::Node* box = find<engine::Node>("touch_sprite1")) {
                tap(box->worldPosition());
            }
            return !find<FullLightingRewardLayer>();
        },
        30));
    // As they close the rim flashes over the last win, where the reward lands half a second later.
    ASSERT_TRUE(waitUntil([] { return machine().lastFlight() != nullptr; }, 0.1f)) << "the rim flashes";
    const engine::Vec2 rimAt = machine().lastFlight()->worldPosition();
    EXPECT_NEAR(rimAt.x, bottomWin->worldPosition().x, 0.5f);
    EXPECT_NEAR(rimAt.y, bottomWin->worldPosition().y, 0.5f);
    wait(0.6f);
    EXPECT_EQ(machine().lastFlight(), nullptr) << "and is gone";
    ASSERT_EQ(machine().walk().collected(), 0);
    EXPECT_EQ(bottomWin->text(), AmountText::changeNumToString(before + round.extras.front()))
        << "the chests' reward joins the last win";
    ASSERT_TRUE(tapPopupsUntil([] { return machine().walk().collected() > 0; }));
    EXPECT_EQ(bottomWin->text(),
              AmountText::changeNumToString(before + round.extras.front() + machine().walk().collected()));
    ASSERT_TRUE(tapPopupsUntil([] { return !machine().walk().running(); }));
    EXPECT_EQ(bottomWin->text(), AmountText::changeNumToString(before + round.total));
    ASSERT_TRUE(finishTheRound());
}

TEST_F(VevivOzovivezuTest, ACoinThatLandsOnARespinShowsTheValueThatTheRoundThenPaysForIt) {
    planRound(6, 7, 1);
    pressSpin();
    const auto& locked = machine().round().lockedSpecials();
    // A coin reads what it pays, in coins.
    const auto pays = [](int multiple) { return gameState().getStarLevelCoin(totalBet() * multiple, 1); };
    ASSERT_TRUE(waitUntil([&] { return locked.size() == 6; }, 60));
    const MatrixPos started = locked.front().pos;
    EXPECT_EQ(hungValue(screen().reelLayer(started.y)->getSpUnitInRow(started.x)), pays(2))
        << "a coin of the spin that starts the round reads as its lock does";
    // The round's seventh coin is worth four times the bet, the six before it twice: its value is drawn
    // with the respin that lands it, which may be the first.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(3));
    ASSERT_TRUE(waitUntil([] { return rules().phase() == LinkRules::Phase::Respinning; }, 60));
    ASSERT_TRUE(waitUntil([&] { return locked.size() == 7; }, 60));
    const specialSymbolRaseInfo landed = locked.back();
    ASSERT_FALSE(landed.isJackpot);
    ASSERT_EQ(landed.value, 4);
    const std::string lines = pays(4);
    EXPECT_EQ(hungValue(screen().reelLayer(landed.pos.y)->getSpUnitInRow(landed.pos.x)), lines)
        << "the landed coin shows its value on the reel";
    EXPECT_EQ(machine().round().coins().back()->valueText(), lines) << "and its lock shows the same";
    EXPECT_EQ(machine().round().coins().back()->getFirstNode()->runningTimeline(), "idleframe2")
        << "it settles as it locks";
    EXPECT_EQ(machine().round().coins().front()->getFirstNode()->lastTimeline(), "actionframe")
        << "where the coins that started the round flashed";
    for (const specialSymbolRaseInfo& held : std::span(locked).first(6)) {
        EXPECT_EQ(hungValue(screen().reelLayer(held.pos.y)->getSpUnitInRow(held.pos.x)), "")
            << "a coin locked before shows its value on its lock alone";
    }
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(machine().round().lastPayout().total, (6 * 2 + 4) * totalBet());
}

TEST_F(VevivOzovivezuTest, TheLightningSoundsUnderTheCountUpButNotUnderAJackpotsPopupNorTheLastCoin) {
    constexpr const char* kLightning = "vevivozovivezu_lightingreel_effect.mp3";
    const auto sounding = [kLightning] { return engine::Audio::shared().isLooping(kLightning); };
    planRound(6, 6, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    engine::Audio::shared().clearHistory();
    ASSERT_TRUE(waitUntil(sounding, 10)) << "the lightning sounds as the coins are counted";
    ASSERT_TRUE(waitUntil([] { return machine().walk().left() == 0; }, 30));
    EXPECT_FALSE(sounding()) << "the last coin is counted in silence";
    EXPECT_EQ(engine::Audio::shared().timesPlayed(kLightning), 1) << "started once, not on every frame";
    ASSERT_TRUE(finishRound());

    // Every coin a Mini: each popup silences it, and it sounds again when the popup closes, while coins are
    // still to lift.
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    ASSERT_TRUE(waitUntil([this] { return find<JackpotWonLayer>() != nullptr; }, 30));
    EXPECT_FALSE(sounding()) << "silent under the jackpot's popup";
    wait(3);
    EXPECT_FALSE(sounding());
    ASSERT_GT(machine().walk().left(), 0U);
    tapLabel("COLLECT");
    EXPECT_TRUE(waitUntil(sounding, 5)) << "it sounds again once the popup has closed";
    ASSERT_TRUE(tapPopupsUntil([] { return machine().walk().left() == 0; }));
    EXPECT_FALSE(sounding());
    ASSERT_TRUE(finishTheRound());
    EXPECT_FALSE(sounding()) << "nothing sounds on after the round";
}

TEST_F(VevivOzovivezuTest, TheRoundSoundsItsLightningItsBannerItsJackpotsAndItsResult) {
    const auto played = [](const char* sound) { return engine::Audio::shared().timesPlayed(sound); };
    planRound(6, 7, 1); // the seventh coin lands on a respin, a Mini
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6));
    engine::Audio::shared().clearHistory();
    pressSpin();
    ASSERT_TRUE(waitUntil([&] { return played("vevivozovivezu_lighting_effect.mp3") > 0; }, 10))
        << "the start's coins light up with the lightning";
    EXPECT_EQ(played("vevivozovivezu_popupstart_effect.mp3"), 0) << "the banner is still to come";
    ASSERT_TRUE(waitUntil([&] { return played("vevivozovivezu_popupstart_effect.mp3") > 0; }, 10));
    EXPECT_NE(sound().getCurrentMusic(), "vevivozovivezu_respin_bg.mp3") << "its music waits for its close";
    ASSERT_TRUE(waitUntil([] { return sound().getCurrentMusic() == "vevivozovivezu_respin_bg.mp3"; }, 10));
    ASSERT_TRUE(waitUntil([this] { return find<JackpotWonLayer>() != nullptr; }, 120));
    EXPECT_EQ(played("vevivozovivezu_wincoinpopstart_effect.mp3"), 1) << "a Mini's popup sounds as it opens";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinOverLayer>() != nullptr; }));
    const int beforeResult = played("vevivozovivezu_wincoinpopstart_effect.mp3");
    wait(2);
    EXPECT_EQ(played("vevivozovivezu_wincoinpopstart_effect.mp3"), beforeResult + 1)
        << "the result sounds a moment after it opens";
    EXPECT_EQ(played("vevivozovivezu_lighting_effect.mp3"), 1);
}

TEST_F(VevivOzovivezuTest,
       TheRespinBarPulsesOnlyAsACoinPutsTheRespinsBackToThreeAndTheCountUpPlaysWithoutItOrMusic) {
    constexpr const char* kPulse = "vevivozovivezu_rewardcount3_effect.mp3";
    const auto pulses = [kPulse] { return engine::Audio::shared().timesPlayed(kPulse); };
    const auto bar = [] { return machine().winMoney()->child<engine::Node>(112); };
    // One coin lands in the round, on one of its respins.
    planRound(6, 7, 1);
    engine::Audio::shared().clearHistory();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().counterBar().isOpen(); }, 30));
    EXPECT_EQ(machine().counterBar().shownCount(), 3) << "it opens on the respins left";
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->runningTimeline(), "start");
    wait(1.5f);
    EXPECT_EQ(pulses(), 0) << "opening, it does not pulse";
    ASSERT_TRUE(waitUntil([] { return machine().round().lockedSpecials().size() == 7; }, 60));
    wait(1);
    EXPECT_EQ(pulses(), 1) << "the new coin pulses it once, though the respins left are told twice";

    // The round's music stops as its coins light up, a moment after it is paid.
    ASSERT_TRUE(waitUntil(collecting, 120));
    EXPECT_TRUE(engine::Audio::shared().isMusicPlaying());
    wait(0.35f);
    EXPECT_EQ(machine().round().coins().front()->getFirstNode()->runningTimeline(), "overstart");
    EXPECT_FALSE(engine::Audio::shared().isMusicPlaying()) << "the count-up plays under the lightning alone";
    EXPECT_EQ(bar()->runningTimeline(), "over") << "the respin bar goes as the round is paid";
    wait(0.5f);
    EXPECT_FALSE(machine().counterBar().isOpen());
    EXPECT_TRUE(machine().jackpotLabels().panel()->isVisible()) << "and the pools show again";
    ASSERT_TRUE(finishRound());
    EXPECT_TRUE(engine::Audio::shared().isMusicPlaying())
        << "the result's close brings the machine's music back";
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "vevivozovivezu_normal_bg.mp3");
}

TEST_F(VevivOzovivezuTest, ThePoolsShowAQuarterAcrossAndAThirdUpAndNoWiderThanTheirPlatesAllow) {
    // Mini to Grand.
    constexpr std::array<float, 4> kWidest{136.75f, 151.75f, 203.5f, 203.5f};
    const auto& pools = machine().jackpotLabels();
    for (const int bet : {0, gameState().calculateMaxBetValueIdx()}) {
        gameState().setLastBetValueIdx(bet);
        wait(0.2f);
        for (int tier = JACKPOT_MINI; tier <= JACKPOT_GRAND; ++tier) {
            const engine::Label* label = pools.label(tier);
            ASSERT_NE(label, nullptr) << "tier " << tier;
            const float widest = kWidest[static_cast<std::size_t>(tier)];
            const float across = label->width() * 0.25f > widest ? widest / label->width() : 0.25f;
            EXPECT_FLOAT_EQ(label->scaleX(), across) << "tier " << tier << " at bet " << bet;
            EXPECT_FLOAT_EQ(label->scaleY(), 0.35f) << "tier " << tier << " at bet " << bet;
            EXPECT_LE(label->width() * label->scaleX(), widest + 0.01f) << label->text();
            EXPECT_GT(label->height() * label->scaleY(), 18) << "large enough to read: " << label->text();
        }
    }
}

TEST_F(VevivOzovivezuTest, TheCountUpLiftsItsFirstCoinAPeriodAfterItStarts) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil(collecting, 120));
    const auto lifted = [] {
        return std::ranges::count_if(machine().round().coins(), [](const auto& coin) {
            return coin->getFirstNode()->runningTimeline() == "over";
        });
    };
    ASSERT_TRUE(waitUntil(
        [] { return machine().round().coins().front()->getFirstNode()->runningTimeline() == "overstart"; },
        5));
    // The count-up ticks every 0.7 s from two seconds after the coins light up.
    wait(2.4f);
    EXPECT_EQ(lifted(), 0) << "no coin lifts as the count-up starts";
    wait(0.5f);
    EXPECT_EQ(lifted(), 1) << "the first lifts on its first tick";
    ASSERT_TRUE(finishRound());
}

TEST_F(VevivOzovivezuTest, ARoundStartedBeforeTheMachinesMusicIsDuePlaysWithoutIt) {
    // The machine's music is due four seconds after entry; a round starts on the first spin, before it.
    ASSERT_FALSE(engine::Audio::shared().isMusicPlaying());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 10));
    for (int tick = 0; tick < 20; ++tick) {
        wait(0.25f);
        ASSERT_FALSE(engine::Audio::shared().isMusicPlaying() &&
                     engine::Audio::shared().currentMusic() == "vevivozovivezu_normal_bg.mp3")
            << "no machine music under the round's introduction, " << tick;
    }
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "vevivozovivezu_normal_bg.mp3")
        << "it comes with the round's result";
}

TEST_F(VevivOzovivezuTest, TheScarecrowKeepsWatchFromTheRespinsToTheRoundsResult) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    EXPECT_FALSE(machine().scarecrow());
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().scarecrow() != nullptr; }, 30))
        << "it comes with the respins";
    EXPECT_TRUE(rules().roundRunning());
    ASSERT_TRUE(finishRound());
    EXPECT_FALSE(machine().scarecrow()) << "it leaves with the result";
}

TEST_F(VevivOzovivezuTest, TheScarecrowStandsUnderThePopupsOfTheRoundLikeTheRestOfTheMachine) {
    planRound(6, 7, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6)); // the coin of a respin a Mini, with its popup
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return machine().scarecrow() != nullptr; }, 30));
    const auto drawnUnder = [this](const engine::Node* popup) {
        const std::vector<engine::Node*> drawn = nodes();
        const auto at = [&](const engine::Node* node) {
            return std::ranges::find(drawn, node) - drawn.begin();
        };
        return at(machine().scarecrow()) < at(popup);
    };
    const auto* jackpot = waitFor<JackpotWonLayer>(120);
    ASSERT_TRUE(jackpot);
    EXPECT_TRUE(drawnUnder(jackpot)) << "under a jackpot's popup and its veil";
    ASSERT_TRUE(tapPopupsUntil([this] { return find<CustomRespinOverLayer>() != nullptr; }));
    ASSERT_TRUE(machine().scarecrow());
    EXPECT_TRUE(drawnUnder(find<CustomRespinOverLayer>())) << "and under the round's result";
}

TEST_F(VevivOzovivezuTest, TheScarecrowStandsInTheWindowClearOfTheReelsOnAWideAndANarrowWindow) {
    for (const float width : {1370.f, 1024.f}) {
        SCOPED_TRACE(width);
        kill();
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("VevivOzovivezu"));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
        landCoins(6);
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
        // Scatters drawn with the coins would open the hex pick before the round.
        drawNoScatters();
        pressSpin();
        ASSERT_TRUE(waitUntil([] { return machine().scarecrow() != nullptr; }, 30));
        wait(1.5f);
        const engine::Node& scarecrow = *machine().scarecrow();
        const float halfWidth = std::abs(scarecrow.scaleX()) * 130 / 2;
        const engine::Vec2 at = scarecrow.worldPosition();
        EXPECT_GE(at.x - halfWidth, 0) << "wholly in the window";
        EXPECT_LE(at.x + halfWidth, screen().reelUnit(0)->worldBounds().minX()) << "and clear of the reels";
        EXPECT_GE(std::abs(scarecrow.scaleX()), 0.75f) << "large enough to make out";
        if (width == 1370.f) {
            EXPECT_FLOAT_EQ(at.x, engine::screenCenter().x - 535) << "where it stands on a wide window";
        }
        landCoins(0);
        ASSERT_TRUE(finishTheRound());
    }
}

TEST_F(VevivOzovivezuTest, ARoundChosenOverTheScattersFreeSpinsStartsOnASpinThatCostsNothing) {
    // The round's big win would complete the daily task "task_big_win", whose toast pays its reward.
    finishDailyWinTasks();
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().landedScatterCopies().size() == 3; }, 20))
        << "each scatter's copy drops onto it as its reel lands";
    ASSERT_TRUE(waitUntil([] { return !machine().scatterShow().empty(); }, 20));
    EXPECT_THAT(machine().landedScatterCopies(), testing::IsEmpty()) << "the show takes their place";
    EXPECT_EQ(machine().scatterShow().size(), 3U) << "each scatter plays its show over its cell";
    EXPECT_EQ(machine().chooseLayer(), nullptr) << "the choice comes after the show";
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    EXPECT_EQ(machine().chooseLayer()->offeredFreeSpins(), 5);
    const std::int64_t balance = coins();
    ASSERT_TRUE(tapMember("touch_sprite2"));
    ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 20));
    EXPECT_THAT(rules().lockedCells(), testing::SizeIs(6));
    EXPECT_THAT(machine().scatterShow(), testing::IsEmpty()) << "the round's spin takes the show away";
    EXPECT_EQ(sound().getCurrentMusic(), "vevivozovivezu_normal_bg.mp3")
        << "the choice brings the music back";
    ASSERT_TRUE(finishRound());
    EXPECT_EQ(coins(), balance + machine().round().lastPayout().total) << "the round's spin took no bet";
}

// Once answered, the choice lets every tap through to the machine, whose buttons wait while the answer is
// carried out; before the answer it takes every tap, also one beside both pictures.
class VevivOzovivezuChoiceTest : public VevivOzovivezuTest,
                                 public testing::WithParamInterface<const char*> {};

TEST_P(VevivOzovivezuChoiceTest, TapsAfterTheAnswerReachTheMachineWhichWaitsForTheAnswer) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    wait(1);
    const std::int64_t balance = coins();
    // Its popup goes a second after the answer, as the answer is carried out.
    ASSERT_NO_FATAL_FAILURE(expectTheChoiceLetsTapsThroughOnlyAfterItsAnswer(
        *this, [] { return machine().chooseLayer(); }, GetParam(), 10));
    if (GetParam() == std::string_view("touch_sprite1")) {
        ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() == 5; }, 20)) << describe();
    } else {
        ASSERT_TRUE(waitUntil([] { return rules().roundRunning(); }, 20)) << describe();
    }
    EXPECT_EQ(coins(), balance) << "no tap beneath started a spin that took a bet";
}

INSTANTIATE_TEST_SUITE_P(Answers, VevivOzovivezuChoiceTest,
                         testing::Values("touch_sprite1", "touch_sprite2"));

TEST_F(VevivOzovivezuTest, FreeSpinsChosenLandThreeCoinsAtLeastOnEachSpinUnderTheirLook) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return machine().chooseLayer() != nullptr; }, 20));
    ASSERT_TRUE(tapMember("touch_sprite1"));
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>()) << "its own banner";
    EXPECT_EQ(find<FreeSpinLayer>(), nullptr);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 5);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitUntilIdle());
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_TRUE(playNextSpin(losingGrid())) << spin;
        EXPECT_THAT(rules().stopSpecials(), testing::SizeIs(3));
    }
    const LinkFreeSpinBar& bar = machine().freeSpinBar();
    ASSERT_TRUE(bar.isOpen()) << "the free spins' counts are kept";
    EXPECT_EQ(bar.node(), nullptr)
        << "no bar of their own stands over the pools: the layout has no label for them";
    EXPECT_EQ(bar.shownCount(), 2);
    EXPECT_EQ(bar.total(), 5);
    for (const bool left : {true, false}) {
        ASSERT_TRUE(machine().lamp(left));
        EXPECT_EQ(machine().lamp(left)->lastTimeline(), "change_freespin")
            << "the lamps take the free spins' look";
    }
    EXPECT_EQ(screen().lastTimeline(), "change_freespin");
    EXPECT_TRUE(machine().noQuickStopInFreeSpins());

    // A free spin that turns reels wild runs its reels long while the witch crosses them; on her way back
    // she leaves a run and wilds over each, which give way to the wilds of the stop.
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(2));
    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    rig(losingGrid());
    EXPECT_THAT(rules().comingWildColumns(), testing::SizeIs(2));
    EXPECT_EQ(reelConfig().getNormalRunTimes(), GameModeVevivOzovivezu::kWitchRunTimes);
    const auto witchPlays = [](const char* timeline) {
        return [timeline] {
            const engine::Node* witch = machine().flyingWitch();
            return witch && witch->runningTimeline() == timeline;
        };
    };
    EXPECT_TRUE(witchPlays("fly")());
    ASSERT_TRUE(waitUntil(witchPlays("stay"), 5)) << "she stays over the reels";
    EXPECT_EQ(engine::Audio::shared().timesPlayed("vevivozovivezu_witch_effect.mp3"), 1);
    ASSERT_TRUE(waitUntil(witchPlays("fly"), 5)) << "and flies on";
    ASSERT_TRUE(waitUntil([] { return !machine().witchWilds().empty(); }, 10));
    EXPECT_TRUE(reelsTurn()) << "the reels still run as she leaves the wilds";
    EXPECT_EQ(machine().witchWilds().size(), 2U * 4U) << "a run and three wilds a reel";
    ASSERT_TRUE(machine().flyingWitch());
    const engine::Node* rider = machine().flyingWitch()->child<engine::Node>(135);
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->scaleX(), -1) << "she has turned for her way back";
    for (const auto& [tag, file] :
         {std::pair{123, "VevivOzovivezu_Effect_2.plist"}, std::pair{124, "VevivOzovivezu_Effect_1.plist"}}) {
        const auto* trail = rider->child<engine::Particles>(tag);
        ASSERT_TRUE(trail) << "her trails fly on with her: " << file;
        EXPECT_EQ(trail->fileName(), file);
    }
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 20));
    ASSERT_TRUE(waitUntil([] { return machine().witchWilds().empty(); }, 10));
    EXPECT_THAT(rules().wildColumns(), testing::SizeIs(2));
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {});
    // The wild reels may have won a celebration, which is taken off before the last free spin.
    ASSERT_TRUE(waitForNextSpin());
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(reelConfig().getNormalRunTimes(), GameModeVevivOzovivezu::kRunTimes);
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    ASSERT_TRUE(tapMember("item_collect"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(bar.isOpen()) << "the bar goes with the free spins";
}

TEST_F(VevivOzovivezuTest, ScattersInFreeSpinsShowAndThenTheirSpinsLinesBlinkAsTheQueueGoesOn) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, always(0));
    ASSERT_TRUE(enterFreeSpins());
    ASSERT_TRUE(waitUntil(reelsTurn, 20));
    rig(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !machine().scatterShow().empty(); }, 20)) << "the scatters show";
    EXPECT_EQ(machine().chooseLayer(), nullptr) << "no choice in free spins";
    const auto blinks = [] { return screen().hasAction(LineDisplay::kLoopTag); };
    EXPECT_FALSE(blinks());
    // Before the next free spin starts, the queue has gone on past the scatters and the added spins' mark,
    // and the lines of the spin blink, as free spins show them.
    ASSERT_TRUE(waitUntil([&] { return blinks() || reelsTurn(); }, 30));
    EXPECT_TRUE(blinks());
    EXPECT_FALSE(reelsTurn());
}

} // namespace

/// What the coin of a reel wears on its label: the amount, and the art of a jackpot hung under it.
std::pair<std::string, std::string> hungFace(const SymbolSpriteUnit* coin) {
    const engine::Node* label = coin ? coin->layoutChild(ReelTag::kValueLabel) : nullptr;
    for (const auto& child : label ? label->children() : std::vector<engine::RefPtr<engine::Node>>{}) {
        if (const auto* value = dynamic_cast<const SymbolSpriteUnit*>(child.get())) {
            std::string art;
            for (const auto& inner : value->children()) {
                if (const auto* jackpot = dynamic_cast<const SymbolSpriteUnit*>(inner.get())) {
                    art = jackpot->getCCBName();
                }
            }
            return {value->valueText(), art};
        }
    }
    return {};
}

TEST_F(VevivOzovivezuTest, AJackpotCoinNamesItsJackpotFromTheMomentItLandsUntilItLocks) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(6)); // every coin a Mini
    pressSpin();
    const auto& locked = machine().round().coins();
    int framesLanded = 0;
    for (int frame = 0; frame < 600 && locked.empty(); ++frame) {
        step();
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const SymbolSpriteUnit* cell = screen().reelLayer(reel)->getSpUnitInRow(row);
                const auto [amount, art] = hungFace(cell);
                if (amount.empty() && art.empty()) {
                    continue;
                }
                ++framesLanded;
                EXPECT_EQ(amount, "") << "a Mini reads no multiple of the bet, at frame " << frame;
                EXPECT_EQ(art, "Socre_VevivOzovivezu_Special_Jackpot1.ccbi") << "at frame " << frame;
            }
        }
    }
    EXPECT_GT(framesLanded, 0) << "the coins were seen on the reels before they locked";
    ASSERT_THAT(locked, testing::SizeIs(6));
    EXPECT_EQ(locked.front()->getCCBName(), "Socre_VevivOzovivezu_Special_Jackpot1.ccbi") << "as its lock";
}
