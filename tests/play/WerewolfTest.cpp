// Werewolf Moon: a moon brings two men onto reels without it, whose reels turn into werewolves and pay wild;
// an owed big win is written on the spin that owes it.

#include "engine/core/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelContext.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/EffectPace.h"
#include "themes/zadavivadiz/WerewolfGameLayer.h"

#include <optional>

using namespace machine;

namespace {

class WerewolfTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZadavivaDiz"));
        finishDailyWinTasks();
        // Two men whenever a moon lands.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 0, 0, 1};
        });
    }
};

TEST_F(WerewolfTest, AMoonBringsTwoMenWhoseReelsTurnIntoWerewolvesAndPayWild) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"12345", "2B456", "34567"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<int> turned = wildReels();
    ASSERT_EQ(turned.size(), 2U);
    for (const int reel : turned) {
        EXPECT_NE(reel, 1) << "never the moon's reel";
    }
    const std::int64_t won = lastWin();
    ASSERT_TRUE(idlePastBigWins(12)) << "the werewolves' effect hands the queue back";
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(WerewolfTest, TheWerewolvesHoldTheQueueForSixSecondsAndAThirdFromTheirStart) {
    pressSpin();
    rigRewritten({"12345", "2B456", "34567"});
    const std::optional<int> frames = framesHoldingQueue(*this, WerewolfRules::kWerewolves);
    ASSERT_TRUE(frames);
    // The moon and 2 s of the men's pain, then 4.3 s of turning; the first step waits a frame.
    EXPECT_NEAR(*frames, std::lround(6.3 * engine::kFramesPerSecond), 2);
    ASSERT_TRUE(idlePastBigWins(12));
}

TEST_F(WerewolfTest, AnOwedBigWinIsWrittenOnItsOwnSpinWithTwoMen) {
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl());
    EXPECT_TRUE(grid::at({.x = 1, .y = 4}) == SYMBOL_BONUS || grid::at({.x = 2, .y = 4}) == SYMBOL_BONUS)
        << "both grids stand a moon on the last reel";
    const std::vector<int> turned = wildReels();
    ASSERT_EQ(turned.size(), 2U);
    EXPECT_EQ(std::ranges::count(turned, 3), 0);
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0);
    ASSERT_TRUE(idlePastBigWins(20));
    EXPECT_EQ(coins(), before - totalBet() + won);
}

// A full line of queens is paid, and its banner lines up five queens: it showed five men, the machine's best
// symbol, over reels that held no man, while the win had yet to count up.
TEST_F(WerewolfTest, AFullLineShowsItsOwnSymbolOnTheBannerAndIsPaid) {
    constexpr TAG_SYMBOL_TYPE kQueen = 7;
    // The picture that a symbol's layout shows first: the one its reels show.
    const auto pictureOf = [this](TAG_SYMBOL_TYPE symbol) {
        const engine::RefPtr<engine::Node> layout{
            engine::loadOptionalLayout(reels::symbolInfo(symbol).ccbName)};
        for (const engine::Sprite* sprite :
             layout ? findAll<engine::Sprite>({}, layout.get()) : std::vector<engine::Sprite*>{}) {
            if (!sprite->pictureName().empty()) {
                return sprite->pictureName();
            }
        }
        return std::string{};
    };
    const std::string queen = pictureOf(kQueen);
    ASSERT_FALSE(queen.empty());
    ASSERT_NE(queen, pictureOf(WerewolfRules::kMan));
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"12345", "77777", "23456"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::int64_t won = lastWin();
    EXPECT_GT(won, totalBet()) << "a full line of queens pays more than the bet, so its banner stands";
    ASSERT_TRUE(waitUntil([] { return rootLayer().child(RootTag::kFiveOfKind) != nullptr; }, 5));
    engine::Node* five = find("machine_five", rootLayer().child(RootTag::kFiveOfKind));
    ASSERT_TRUE(five);
    ASSERT_FALSE(five->children().empty());
    int queens = 0;
    for (const engine::Sprite* picture : findAll<engine::Sprite>({}, five->children().back().get())) {
        EXPECT_NE(picture->pictureName(), pictureOf(WerewolfRules::kMan));
        queens += picture->pictureName() == queen ? 1 : 0;
    }
    EXPECT_EQ(queens, 5);
    ASSERT_TRUE(idlePastBigWins(12));
    EXPECT_EQ(coins(), before - totalBet() + won);
}

} // namespace
