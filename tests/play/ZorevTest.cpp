// Gold Heist (Zorev) played whole: a thief steals the gold beside him and is paid as a wild, in free spins
// the thieves off the lock line escape as wilds while those on it stay, every spin pays what its rewritten
// grid shows, and three bonus symbols, for which the machine has no game, never hold the machine up.

#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SpinSettlement.h"
#include "state/Config.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zorev/ThiefGameLayer.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/MissRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace machine;

namespace {

class ZorevTest : public FeatureTest {
protected:
    /// No thief and no gold: pay symbols 4 to 8 only.
    static Grid plainGrid() { return {"45678", "56784", "67845"}; }
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zorev"));
        finishDailyWinTasks();
    }
    static ThiefGameLayer& machineScreen() { return dynamic_cast<ThiefGameLayer&>(screen()); }
    static const GameModeThief& rules() { return machineScreen().rules(); }
    static TAG_SYMBOL_TYPE shown(const MatrixPos& cell) {
        return reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType;
    }
    /// A winning line plays the cell's registered symbol: a lock must leave it to the stopped thief, whose
    /// lock keeps its last frame (the wild he leaves, or his bars) over him.
    static void expectLockLeavesTheCellItsThief(const MatrixPos& thief) {
        const SymbolSpriteUnit* played = gameState().getSprite(thief.y, thief.x);
        ASSERT_NE(played, nullptr);
        EXPECT_TRUE(played->symbolType() == ZorevRules::kFatThief ||
                    played->symbolType() == ZorevRules::kThinThief)
            << "cell " << thief.x << "," << thief.y << " plays a " << played->symbolType();
        for (const auto& lock : machineScreen().locks()) {
            EXPECT_NE(lock.get(), played) << "a line through the thief would restart his lock";
        }
    }
    /// What a lock still shows, once it has played, stands on its own cell: a thief who escapes slips away
    /// out of sight, not onto the cell beside his or past the frame.
    void expectEveryLockSeenOnItsCell() {
        for (const auto& lock : machineScreen().locks()) {
            if (!lock->isShown()) {
                continue;
            }
            const engine::Vec2 cell = lock->worldPosition();
            const engine::Vec2 origin = lock->parent()->toWorld({0, 0});
            const engine::Vec2 size =
                lock->parent()->toWorld({reelConfig().getReelWidth(), reelConfig().getOneUnitHeigh()}) -
                origin;
            for (engine::Node* node : nodes(lock.get())) {
                float opacity = 1;
                for (const engine::Node* above = node; above; above = above->parent()) {
                    opacity *= static_cast<float>(above->opacity()) / 255;
                }
                if (!dynamic_cast<engine::Sprite*>(node) || !node->isShown() || opacity <= 0) {
                    continue;
                }
                const engine::Vec2 middle = node->toWorld(node->size().center());
                EXPECT_LT(std::abs(middle.x - cell.x), std::abs(size.x) / 2) << describe(lock.get());
                EXPECT_LT(std::abs(middle.y - cell.y), std::abs(size.y) / 2) << describe(lock.get());
            }
        }
    }
    /// The heist is heard: each of its sounds asked for so far has a cue of the pack.
    static void expectTheHeistHeard() {
        for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
            EXPECT_EQ(missed.miss.name.find("thief"), std::string::npos) << missed.describe();
        }
    }
    static void editLevel(const std::function<void(CsvLevelsInfo&)>& edit) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData(edit);
    }
};

TEST_F(ZorevTest, AThiefStealsTheGoldBesideHimAndThePayIsThatOfTheGridWithHisWild) {
    editLevel([](CsvLevelsInfo& level) { level.vecPairSymbolProb = always(1); });
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten(plainGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZorevRules::kThievesSteal; }, 30))
        << describe();
    ASSERT_EQ(rules().rules().getStorePairVec().size(), 1U) << "one pair added where there was none";
    const ChangeWildPair pair = rules().rules().getStorePairVec().front();
    ASSERT_TRUE(waitUntil([] { return !machineScreen().thiefSteals().empty(); }, 2)) << "the thief runs out";
    EXPECT_EQ(machineScreen().goldSteals().size(), 1U);
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(shown(pair.first), SYMBOL_WILD);
    EXPECT_TRUE(shown(pair.second) == ZorevRules::kGoldBox || shown(pair.second) == ZorevRules::kGoldBag);
    EXPECT_EQ(lastWin(), shownGridWin());
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
    expectTheHeistHeard();
}

// Three fat thieves along the middle row and no gold: the rules add one gold, which cannot stand on that row,
// and pair it with one of them. The line of thieves pays whichever of them steals, and so plays the win of
// his steal, as the cell's symbol, on his overlay.
TEST_F(ZorevTest, ALineThroughAThiefWhoStolePlaysTheWinOfHisSteal) {
    editLevel([](CsvLevelsInfo& level) { level.vecPairSymbolProb = always(1); });
    MissRecord* record = MissRecord::find();
    record->watch("actionframe");
    record->take();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten({"45678", "00045", "56784"});
    ASSERT_TRUE(waitUntil([] { return !machineScreen().thiefSteals().empty(); }, 30)) << describe();
    ASSERT_TRUE(idlePastBigWins()) << describe();
    ASSERT_EQ(rules().rules().getStorePairVec().size(), 1U);
    const MatrixPos thief = rules().rules().getStorePairVec().front().first;
    EXPECT_EQ(thief.x, 1) << "a thief of the middle row steals";
    EXPECT_EQ(shown(thief), SYMBOL_WILD);
    EXPECT_GT(lastWin(), 0);
    EXPECT_EQ(lastWin(), shownGridWin());
    // The lines show all at once, and then in turn, each playing its cells' win.
    const auto playsTheStealsWin = [record] {
        return std::ranges::any_of(record->askedFor("actionframe"), [](const std::string& layout) {
            return layout.ends_with("FatSteal.ccbi");
        });
    };
    EXPECT_TRUE(waitUntil(playsTheStealsWin, 20)) << "the line of thieves never plays the steal's win";
    EXPECT_THAT(missedTimelines(record->take()), testing::IsEmpty());
}

TEST_F(ZorevTest, InFreeSpinsThievesOffTheLockLineEscapeAsWildsAndEachSpinPaysItsGrid) {
    // Free spins drawn in the round would lengthen it past its waits: only the rigged grid awards any.
    drawNoScatters();
    editLevel([](CsvLevelsInfo& level) {
        level.vecPairSymbolProb = always(0);
        level.vecFsPairSymbolProb = always(3);
    });
    const std::int64_t before = coins();
    const int level = gameState().getCurrLevelIdx();
    startSpin({"45678", "SSS78", "56784"});
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    const std::int64_t baseWin = lastWin();
    EXPECT_EQ(coins(), before - totalBet() + baseWin);

    int escapes = 0;
    std::int64_t paid = gameState().getFreeSpinWinCoinFirst();
    while (!find<RewardFreespinOver>()) {
        ASSERT_TRUE(
            waitUntil([this] { return reelsTurn() || find<RewardFreespinOver>() || collectBigWin(); }, 30))
            << describe();
        if (!reelsTurn()) {
            continue;
        }
        ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_IDLE; }, 30)) << describe();
        const MatrixPos lock = rules().rules().getStoreLockLine();
        const std::size_t thieves = rules().rules().getStoreNotInLineThiefVec().size() +
                                    rules().rules().getStoreInLineThiefVec().size();
        if (thieves > 0) {
            ASSERT_TRUE(
                waitUntil([] { return lineLogic().getNowPlayEffectType() == ZorevRules::kLockLine; }, 10))
                << describe();
            ASSERT_TRUE(waitUntil([thieves] { return machineScreen().locks().size() == thieves; }, 5))
                << "every thief is locked or escapes";
            ASSERT_TRUE(
                waitUntil([] { return lineLogic().getNowPlayEffectType() != ZorevRules::kLockLine; }, 10))
                << describe();
            expectEveryLockSeenOnItsCell();
        }
        for (const MatrixPos& thief : rules().rules().getStoreNotInLineThiefVec()) {
            EXPECT_TRUE(thief.x != lock.x && thief.y != lock.y);
            EXPECT_EQ(shown(thief), SYMBOL_WILD) << "an escaped thief leaves a wild";
            expectLockLeavesTheCellItsThief(thief);
            ++escapes;
        }
        for (const MatrixPos& thief : rules().rules().getStoreInLineThiefVec()) {
            EXPECT_TRUE(thief.x == lock.x || thief.y == lock.y);
            EXPECT_TRUE(shown(thief) == ZorevRules::kFatThief || shown(thief) == ZorevRules::kThinThief);
            expectLockLeavesTheCellItsThief(thief);
        }
        const std::int64_t total = gameState().getFreeSpinWinCoinFirst();
        EXPECT_EQ(total - paid, shownGridWin()) << "the spin pays the grid that the reels show";
        paid = total;
    }
    EXPECT_GT(escapes, 0);
    const std::int64_t roundWin = lastWin();
    const std::int64_t beforeCollect = coins();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), beforeCollect + roundWin);
    // Free spins raise the level too, and a long round may pass one.
    EXPECT_EQ(coins(), before - totalBet() + baseWin + roundWin + levelRewardsSince(level));
    EXPECT_EQ(savedCoins(), coins());
    expectTheHeistHeard();
}

TEST_F(ZorevTest, ThreeBonusSymbolsOnALineNeverHoldTheMachineUp) {
    editLevel([](CsvLevelsInfo& level) { level.vecPairSymbolProb = always(0); });
    const std::int64_t before = coins();
    startSpin({"45678", "BBB78", "56784"});
    ASSERT_TRUE(waitUntilIdle(30)) << describe();
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
    startSpin(plainGrid());
    EXPECT_TRUE(waitUntilIdle(30)) << describe();
}

} // namespace
