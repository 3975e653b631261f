// Circus Cannon (Vuvizo): a bonus symbol calls the cannon, whose balls turn the cells the rules chose wild;
// in free spins its balls raise big wilds over whole reels, the cannon stays, and the round pays once.

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Spoil.h"
#include "themes/vuvizo/CircusGameLayer.h"

#include <fmt/format.h>

using namespace machine;

namespace {

class VuvizoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Vuvizo"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
            level.vecRandomFSBonusChangeBigWild = {1, 0, 0, 1};
            level.vecSpecialShowColProb = {1, 0, 1, 0, 1, 0};
        });
    }
    static CircusGameLayer& circus() { return dynamic_cast<CircusGameLayer&>(screen()); }
    static bool showsWild(const MatrixPos& cell) {
        const SymbolSpriteUnit* shown = screen().getReelCopySymbol(cell);
        return shown && shown->getCCBName() == "Socre_" + themeName() + "_Wild.ccbi";
    }
};

TEST_F(VuvizoTest, TheCannonsBallsTurnTheChosenCellsWildAndTheSpinPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
    const std::vector<MatrixPos> targets = circus().rules().rules().getChangeWildStorePos();
    ASSERT_EQ(targets.size(), 3U);
    for (const MatrixPos& cell : targets) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
    }
    EXPECT_EQ(grid::at({.x = 1, .y = 1}), SYMBOL_BONUS) << "the bonus symbol is never a target";
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin());

    ASSERT_TRUE(waitUntil([] { return circus().cannon() && circus().cannon()->isVisible(); }, 3))
        << "it rises";
    ASSERT_TRUE(waitUntil([] { return circus().landedBallCount() == 3; }, 6)) << "every ball lands";
    EXPECT_EQ(circus().cannon()->fireCount(), 3) << "one shot a target";
    ASSERT_TRUE(
        waitUntil([] { return circus().cannon()->barrel()->rotation() == CircusCannon::kRestRotation; }, 3))
        << "the barrel turns back to rest";
    ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(targets, showsWild); }, 3))
        << "each target shows the wild where the rules put it";
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);

    // The next spin in the base game sends the cannon off.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 1};
    });
    pressSpin();
    ASSERT_TRUE(playRewritten(losingGrid()));
    EXPECT_TRUE(waitUntil([] { return !circus().cannon()->isVisible(); }, 2));
}

// A cannon whose layout lost its barrel or its balls, or a screen without the layer the balls fly in, still
// fires at every target: the set piece ends, the cells turn wild and the spin pays once.
TEST_F(VuvizoTest, ACannonOnADamagedLayoutStillFiresAtEveryTargetAndTheSpinGoesOn) {
    struct Damage {
        const char* file;
        const char* member; ///< Lost from the file; none makes the file unreadable.
        const char* fault;  ///< None where the screen does without the member.
    };
    const std::string ball = themeName() + "FlyBall_0.ccbi";
    const std::string screenFile = "GameScreen" + themeName() + ".ccbi";
    for (const Damage& damage :
         {Damage{"CircusBase.ccbi", "cannonNode", "cannonNode"}, Damage{ball.c_str(), nullptr, "FlyBall_0"},
          Damage{screenFile.c_str(), "npclayer", nullptr}}) {
        SCOPED_TRACE(damage.file);
        // The machine's own copy, as its download left it.
        const std::string file = engine::Files::shared().fullPath(damage.file);
        ASSERT_NE(file.find(profile()), std::string::npos) << file;
        const std::string kept = engine::Files::shared().read(damage.file).value_or("");
        std::string damaged = "rubbish";
        if (damage.member) {
            const std::string member = fmt::format(R"("member":"{}")", damage.member);
            damaged = kept;
            ASSERT_NE(damaged.find(member), std::string::npos);
            damaged.replace(damaged.find(member), member.size(), R"("member":"lost")");
        }
        engine::Files::writeFile(file, damaged);
        takeAsServed(file);
        if (damage.fault) {
            expectFault(damage.fault);
        }
        ASSERT_TRUE(restart());
        ASSERT_TRUE(GameMainLayer::Instance());
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 0, 1};
        });
        const std::int64_t before = coins();
        pressSpin();
        ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
        ASSERT_EQ(circus().rules().rules().getChangeWildStorePos().size(), 1U);
        const std::int64_t won = lastWin();
        ASSERT_TRUE(waitUntil([] { return circus().landedBallCount() == 1; }, 6)) << describe();
        ASSERT_TRUE(idlePastBigWins());
        EXPECT_EQ(coins(), before - totalBet() + won);
        engine::Files::writeFile(file, kept);
        takeAsServed(file);
    }
}

TEST_F(VuvizoTest, TheCannonFiresFromTheReelsLeftFootAndTurnsToItsTargetsSmallestRotationFirst) {
    CircusCannon* cannon = circus().cannon();
    ASSERT_NE(cannon, nullptr);
    const engine::Vec2 foot = screen().reelUnit(0)->toWorld({0, 0});
    EXPECT_NEAR(cannon->getCannonPosWorld().x, foot.x, 1)
        << "the muzzle stands at the first reel's left edge";
    EXPECT_NEAR(cannon->worldPosition().y, foot.y, 1) << "and the cannon at the reels' foot";

    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
    // The rotations are read from where the barrel stands as it is given its turns: once it turns, it
    // stands elsewhere, and the same targets read other rotations.
    ASSERT_TRUE(waitUntil([cannon] { return cannon->stepCount() > 0; }, 6));
    const std::vector<MatrixPos> order = circus().targets();
    std::vector<MatrixPos> chosen = circus().rules().rules().getChangeWildStorePos();
    ASSERT_EQ(order.size(), 3U);
    EXPECT_TRUE(std::ranges::is_permutation(order, chosen));
    std::vector<float> rotations;
    for (const MatrixPos& target : order) {
        const engine::Vec2 cell = screen().getReelCopySymbol(target)->worldPosition();
        const engine::Vec2 aim{cell.x * 0.5f, cell.y + CircusGameLayer::getJumpHeightRow(target, false)};
        rotations.push_back(cannon->getAngne(aim));
    }
    EXPECT_TRUE(std::ranges::is_sorted(rotations)) << "the barrel turns the least first";
    ASSERT_TRUE(waitUntil([] { return circus().landedBallCount() > 0; }, 6));
    ASSERT_TRUE(waitUntil([] { return circus().landedBallCount() == 3; }, 6));
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(VuvizoTest, EveryCellTurnsWildOneAndAHalfSecondsAfterItsBallLandsTheLastToo) {
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
    // Landings convert the targets in list order: the n-th landing lays the wild over target n - 1.
    std::vector<int> landedAt;
    std::vector<int> turnedAt;
    int frame = 0;
    waitUntil(
        [&] {
            const std::vector<MatrixPos>& targets = circus().targets();
            if (std::ssize(landedAt) < circus().landedBallCount()) {
                landedAt.push_back(frame);
            }
            if (turnedAt.size() < landedAt.size() && showsWild(targets[turnedAt.size()])) {
                turnedAt.push_back(frame);
            }
            ++frame;
            return turnedAt.size() == 3;
        },
        12);
    ASSERT_EQ(turnedAt.size(), 3U) << "every target's cell turns wild, the last one too";
    const int settles =
        static_cast<int>(std::lround(CircusGameLayer::kWildSettles * engine::kFramesPerSecond));
    for (std::size_t target = 0; target < 3; ++target) {
        EXPECT_NEAR(turnedAt[target] - landedAt[target], settles, 1) << "target " << target;
    }
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(VuvizoTest, ACellStillTurningWildAsThePlayerLeavesTakesTheWildItsOverlayShows) {
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
    ASSERT_TRUE(waitUntil([] { return circus().landedBallCount() == 3; }, 6));
    const std::string wild = "Socre_" + themeName() + "_Wild.ccbi";
    // The way home clears the machine's table while its screen plays on, as it does through its fade; the
    // last cell turns 1.5 s after its ball lands.
    CsvUtil::sharedCsvUtil()->clearCsvLevelInfo();
    wait(CircusGameLayer::kWildSettles + 0.1f);
    for (const MatrixPos& cell : circus().targets()) {
        EXPECT_EQ(screen().getReelCopySymbol(cell)->getCCBName(), wild);
    }
}

TEST(CircusCannonTest, ATurnTakesItsTimeFromTheAngleItCoversAndNeverNone) {
    EXPECT_FLOAT_EQ(CircusCannon::turnSeconds(-15, -15), CircusCannon::kShortestTurn);
    EXPECT_FLOAT_EQ(CircusCannon::turnSeconds(-20, -60), 0.2f);
    EXPECT_FLOAT_EQ(CircusCannon::turnSeconds(-20, 20), CircusCannon::kShortestTurn)
        << "by the sizes of the angles";
}

TEST_F(VuvizoTest, FreeSpinBallsRaiseBigWildsOverTheChosenReelsAndTheRoundPaysOnce) {
    // A spin drawn with scatters beneath the rigged grid would win spins the grid does not show.
    drawNoScatters();
    const std::int64_t before = coins();
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    std::int64_t shown = 0;
    for (int spin = 0; spin < 2; ++spin) {
        const std::int64_t earlier = lastWin();
        ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
        EXPECT_EQ(wildReels(), (std::vector<int>{1, 3}));
        EXPECT_FALSE(grid::shows(SYMBOL_BONUS)) << "no bonus symbol shows in free spins";
        shown += shownGridWin();
        EXPECT_EQ(lastWin() - earlier, shownGridWin()) << "the round's win grows by the grid shown";
        ASSERT_TRUE(waitUntil([] { return circus().bigWild(1) && circus().bigWild(3); }, 6))
            << "a big wild stands over each chosen reel";
        EXPECT_EQ(gameState().getSprite(1, 2), circus().bigWild(1)) << "registered for every row";
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
    EXPECT_TRUE(circus().cannon()->isVisible()) << "the cannon stays through the round";
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    EXPECT_EQ(coins(), before) << "nothing is paid before the round's result";
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + shown);
}

} // namespace
