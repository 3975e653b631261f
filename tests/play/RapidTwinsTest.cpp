// The twin rapid machines played whole: a side's rapid symbols pay its ladder from its own pool, and three
// scatters play the roulette to its free spins in the chosen side's look.

#include "engine/scene/Sprite.h"
#include "jackpots/JackPotCenter.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "themes/razovozuved/RazovoZuvedGameLayer.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoGameLayer.h"

#include <string>

using namespace machine;

namespace {

/// A weight row that always draws this index.
CsvLevelsInfo::Row always(int index) {
    CsvLevelsInfo::Row row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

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
        for (const char* task : {"task_free_spin", "task_big_win"}) {
            EventHooks::countDailyTask(task);
            screen().events().offerTaskTip();
            wait(3);
        }
    }

    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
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
    /// Three scatters and no rapid symbols: the roulette, played at once, lands on its ten free spins.
    bool enterFreeSpins() {
        for (auto row : kCountRows) {
            setRow(row, {});
        }
        setRow(&CsvLevelsInfo::vecUpRouletteRewardType, {1, 0});
        setRow(&CsvLevelsInfo::vecUpRouletteRewardNum, {9, 10});
        // Below the third bet step the row of nine is locked: only the free spins can land.
        if (gameState().getLastBetValueIdx() >= 3) {
            return false;
        }
        for (auto row : {&CsvLevelsInfo::vecUpRouletteRewardProb, &CsvLevelsInfo::vecUpRouletteRewardProbOne,
                         &CsvLevelsInfo::vecUpRouletteRewardProbTwo}) {
            setRow(row, {2, 1, 1});
        }
        startSpin({"012345", "1S2S4S", "234501"});
        return waitUntil([] { return isFreeSpinning() || isInFreeSpinRound(); }, 30);
    }
    static std::int64_t pool(const std::string& side, JACKPOT_TYPE tier) {
        return JackPotCenter::getInstance()->valueInPlay(GetParam() + side, tier);
    }
};

TEST_P(RapidTwinsTest, FiveRapidSymbolsOfASidePayItsLowestLadderRowFromItsOwnPool) {
    for (auto row : kCountRows) {
        setRow(row, always(5));
    }
    setRow(&CsvLevelsInfo::vecJackpotTypeProb, always(1));
    setRow(&CsvLevelsInfo::vecJackpotIcontypeProb, always(1));
    setRow(&CsvLevelsInfo::vecMixJackpotIcontypeProb, {});
    const std::int64_t yang = pool("Yang", JACKPOT_MINI);
    ASSERT_GT(yang, 0);
    const std::int64_t before = coins();
    pressSpin();
    // The yang ladder's row of five lights while the rapid symbols play, before the row is paid.
    ASSERT_TRUE(waitUntil([] { return screen().lastTimeline() == "yangjackPot5"; }, 30)) << describe();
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
}

TEST_P(RapidTwinsTest, ThreeScattersPlayTheRouletteToItsFreeSpinsInTheSidesLook) {
    ASSERT_TRUE(enterFreeSpins()) << describe();
    EXPECT_EQ(twin().rules().getAddFreeSpinNum(), 10);
    EXPECT_GE(lineLogic().getFreeSpinCount(), 10);
    EXPECT_TRUE(twin().layerStyleType() == TwinRapidGameLayer::kYin ||
                twin().layerStyleType() == TwinRapidGameLayer::kYang);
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
    for (auto row : kCountRows) {
        setRow(row, always(5));
    }
    setRow(&CsvLevelsInfo::vecJackpotTypeProb, always(0));
    setRow(&CsvLevelsInfo::vecJackpotIcontypeProb, always(1));
    setRow(&CsvLevelsInfo::vecMixJackpotIcontypeProb, {});
    const std::int64_t yin = pool("Yin", JACKPOT_MINI);
    const std::int64_t reported = screen().visitStats().m_lServerWinTotalA;
    ASSERT_TRUE(waitUntil([] { return twin().rules().rules().counting().size() == 5; }, 30)) << describe();
    wait(3);
    EXPECT_GE(screen().visitStats().m_lServerWinTotalA - reported, yin);
}

TEST_P(RapidTwinsTest, AtTheLowestBetTheLockedRowsOfBothLaddersAreMasked) {
    const auto masked = [this](int row) {
        bool all = true;
        for (const char* side : {"yinmask", "yangmask"}) {
            const engine::Node* mask = find(side + std::to_string(row + 1));
            all = all && mask && mask->isVisible();
        }
        return all && twin().jackpotPanel().getJackPotIsLock(row);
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
    EXPECT_EQ(textOf("lab_jp_yangrange_5"), "$" + DataCenter::changeNumToString(pool("Yang", JACKPOT_MINI)));
}

INSTANTIATE_TEST_SUITE_P(Twins, RapidTwinsTest, testing::Values("RazovoZuved", "ZivoRivoveVizidAzizo"));

} // namespace
