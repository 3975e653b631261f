// Santa's Sleigh Ride (Rovivazad2018) played whole: the sticky wilds come down a row a spin and stay across a
// restart with their bet, which leaving asks about first; Santa's sled drops wilds on a spin that cannot be
// stopped early; fuses blast their squares wild; three scatters open the ball pick, played by taps, whose
// free spins the banner grants, and a retrigger inside them awards the same again.

#include "dialogs/PopUpLayer.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/scene/DrawnArea.h"
#include "lobby/MainMenuScene.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/ReelGeometry.h"
#include "state/LevelMap.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumLayer.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumNode.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"
#include "themes/rovivazad2018/Rovivazad2018SantaClaus.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/MissRecord.h"

#include <limits>
#include <set>

using namespace machine;

namespace {

constexpr const char* kKey = "Rovivazad2018";
/// Three scatters, and no line that pays.
const MachineTest::Grid kScatters{"1S345", "56781", "S34S6"};
/// No symbol 0 and no line that pays.
const MachineTest::Grid kPlain{"12345", "56781", "23456"};

class Rovivazad2018Test : public FeatureTest {
public:
    void SetUp() override {
        ASSERT_TRUE(openMachine(kKey));
        playPlainly();
    }

    static Rovivazad2018GameLayer* rovi() {
        return dynamic_cast<Rovivazad2018GameLayer*>(GameMainLayer::Instance());
    }
    static const Rovivazad2018Rules& rules() { return rovi()->rules().rules(); }
    static void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
    }
    /// From now on no new wild, no sled and no fuse, unless a test says so.
    static void playPlainly() {
        setRow(&CsvLevelsInfo::vecNormalWild1PosProb, always(0));
        setRow(&CsvLevelsInfo::vecFreespinWild1PosProb, always(0));
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(0));
        setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, always(0));
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(0));
        setRow(&CsvLevelsInfo::vecRandomFsChangeBigSymbolProb, always(0));
    }
    /// Opens the machine again with these wilds stored at the bet in play.
    bool reopenWith(const std::string& wilds) {
        const int bet = gameState().getLastBetValueIdx();
        if (!restart()) {
            return false;
        }
        engine::Settings::shared().setString(GameModeRovivazad2018::kWildDataKey, wilds);
        engine::Settings::shared().setInt(Rovivazad2018BetLock::kBetIdxKey, bet);
        if (!openMachine(kKey)) {
            return false;
        }
        playPlainly();
        return true;
    }
    static std::vector<std::pair<int, int>> wildCells() {
        std::vector<std::pair<int, int>> cells;
        for (const SymbolSpriteUnit* wild : rovi()->wilds().sprites()) {
            cells.emplace_back(wild->getSymbolPos().x, wild->getSymbolPos().y);
        }
        std::ranges::sort(cells);
        return cells;
    }
    /// Catches falling balls until the pick closes. Gives how many were caught.
    int catchBalls() {
        int caught = 0;
        waitUntil(
            [&] {
                auto* pick = find<Rovivazad2018ChooseFSNumLayer>();
                if (!pick || !pick->isPickOpen()) {
                    return true;
                }
                for (Rovivazad2018ChooseFSNumNode* ball : findAll<Rovivazad2018ChooseFSNumNode>()) {
                    const engine::Vec2 at = ball->worldPosition();
                    if (ball->getState() == Rovivazad2018ChooseFSNumNode::State::Falling && at.y > 80 &&
                        at.y < engine::visibleSize().height - 80) {
                        tap(at);
                        caught += ball->getState() == Rovivazad2018ChooseFSNumNode::State::Picked ? 1 : 0;
                        break;
                    }
                }
                return false;
            },
            30);
        return caught;
    }
};

TEST_F(Rovivazad2018Test, StickyWildsComeDownARowASpinPayAndStayAcrossARestart) {
    ASSERT_TRUE(reopenWith("2,0;0,5;0,4;99999,1"));
    EXPECT_EQ(wildCells(), (std::vector<std::pair<int, int>>{{0, 4}, {2, 0}}))
        << "none off the reels or far above";
    const std::int64_t before = coins() - totalBet();
    startSpin(kPlain);
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(wildCells(), (std::vector<std::pair<int, int>>{{1, 0}})) << "the bottom one left";
    EXPECT_EQ(engine::Settings::shared().getString(GameModeRovivazad2018::kWildDataKey), "1,0");
    EXPECT_EQ(reelConfig().symbolAt(1, 0), SYMBOL_WILD) << "the wild pays where it stands";
    EXPECT_EQ(coins(), before + lastWin());

    const int bet = gameState().getLastBetValueIdx();
    ASSERT_TRUE(restart());
    ASSERT_TRUE(openMachine(kKey));
    EXPECT_EQ(wildCells(), (std::vector<std::pair<int, int>>{{1, 0}})) << "kept while the player was away";
    EXPECT_EQ(gameState().getLastBetValueIdx(), bet) << "at the bet they belong to";
}

TEST_F(Rovivazad2018Test, AWildThatComesDownOntoAScatterHidesAndTheScatterShowsIt) {
    ASSERT_TRUE(reopenWith("2,2"));
    startSpin({"12345", "56S81", "23456"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    ASSERT_EQ(rovi()->wilds().sprites().size(), 1u);
    EXPECT_FALSE(rovi()->wilds().sprites().front()->isVisible()) << "the wild gives way to the scatter";
    const auto& scatters = rovi()->setPieces().scatterOverlays().all();
    ASSERT_EQ(scatters.size(), 1u);
    const engine::Node* scatter = scatters.front()->getFirstNode();
    ASSERT_TRUE(scatter && scatter->timelines());
    EXPECT_EQ(scatter->timelines()->running(), "idleframeScatterWild") << "and shows the wild on it";
}

TEST_F(Rovivazad2018Test, ASpinCutOffByAKillComesBackWithItsWildsMoved) {
    ASSERT_TRUE(reopenWith("2,3"));
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    wait(0.3f);
    kill();
    ASSERT_TRUE(openMachine(kKey));
    EXPECT_EQ(wildCells(), (std::vector<std::pair<int, int>>{{1, 3}})) << "stored as the spin was prepared";
}

TEST_F(Rovivazad2018Test, AQuickStopStillLaysTheCopiesOfScattersAndOfSymbolZeroOnEveryReel) {
    startSpin({"0S345", "56780", "S3456"});
    wait(0.1f);
    pressSpin();
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(rovi()->setPieces().scatterOverlays().all().size(), 2u);
    EXPECT_EQ(rovi()->setPieces().fuseOverlays().size(), 2u);
    startSpin(kPlain);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(rovi()->setPieces().scatterOverlays().all().empty()) << "gone with the next spin";
    EXPECT_TRUE(rovi()->setPieces().fuseOverlays().empty());
}

TEST_F(Rovivazad2018Test, LeavingTheWildsBetAsksFirstAndConfirmingDrawsTheNextSpinWithoutThem) {
    ASSERT_TRUE(reopenWith("2,1"));
    const int bet = gameState().getLastBetValueIdx();
    screen().bets().press(BarButton::RaiseBet);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(5)) << describe();
    wait(1);
    ASSERT_TRUE(tapLabel("KEEP"));
    ASSERT_TRUE(waitUntil([this] { return find<PopUpLayer>() == nullptr; }, 5));
    EXPECT_EQ(gameState().getLastBetValueIdx(), bet) << "cancelling keeps the bet";
    EXPECT_EQ(wildCells().size(), 1u);

    screen().bets().press(BarButton::RaiseBet);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(5));
    wait(1);
    ASSERT_TRUE(tapLabel("CHANGE"));
    ASSERT_TRUE(waitUntil([this] { return find<PopUpLayer>() == nullptr; }, 5));
    EXPECT_NE(gameState().getLastBetValueIdx(), bet);
    EXPECT_EQ(wildCells().size(), 1u) << "until the next spin";
    // The spin stops on a plain grid that its rules rewrite as a drawn one: a drawn big win would stand its
    // celebration over the screen, and drawn scatters the round.
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rigRewritten(kPlain);
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_TRUE(wildCells().empty());
    EXPECT_FALSE(reelConfig().getSelValidSymbolData(1, 1).symbolType == SYMBOL_WILD &&
                 rules().getVecAllWildPos().size() == 1)
        << "the spin was drawn again without them";
    EXPECT_EQ(engine::Settings::shared().getString(GameModeRovivazad2018::kWildDataKey), "");
    screen().bets().press(BarButton::RaiseBet);
    EXPECT_FALSE(find<PopUpLayer>()) << "without wilds every change is allowed";
}

// Below Santa's first bet step his hint names the bet that calls the sled; its UNLOCK raises the bet to it.
TEST_F(Rovivazad2018Test, BelowTheFirstStepSantasHintNamesTheBetForTheSledAndUnlockRaisesTheBetToIt) {
    const int first = rovi()->sled().firstThreshold();
    ASSERT_GT(first, 0);
    screen().setBetCoinNum(0, false);
    ASSERT_EQ(rovi()->getSantaClausActionID(), 0);
    wait(1);
    const std::vector<std::int64_t>& ladder = reelConfig().getBetCoinNum(LevelMap::getTotalLevelNum());
    ASSERT_LT(first, std::ssize(ladder));
    const std::string amount = gameState().getStarLevelCoin(
        ladder[static_cast<std::size_t>(first)] * CsvUtil::sharedCsvUtil()->getLineTotalNum(), 1);
    auto* santa = find<Rovivazad2018SantaClaus>();
    ASSERT_NE(santa, nullptr);
    const std::vector<std::string> shown = texts(santa);
    EXPECT_NE(std::ranges::find(shown, amount), shown.end())
        << "the hint reads " << testing::PrintToString(shown) << ", not the sled's bet " << amount;
    ASSERT_TRUE(tapLabel("UNLOCK"));
    wait(0.5f);
    EXPECT_EQ(gameState().getLastBetValueIdx(), first);
    EXPECT_EQ(rovi()->getSantaClausActionID(), 1);
}

class Rovivazad2018Fit : public Rovivazad2018Test, public testing::WithParamInterface<engine::Size> {
public:
    void SetUp() override {
        options.window = GetParam();
        Rovivazad2018Test::SetUp();
    }
};

// Santa stands at the window's right edge; the hint over him stands whole inside the window and clear of the
// last reel's symbols, whatever its shape.
TEST_P(Rovivazad2018Fit, SantasHintStandsWholeInsideTheWindowAndClearOfTheReels) {
    screen().setBetCoinNum(0, false);
    ASSERT_EQ(rovi()->getSantaClausActionID(), 0);
    wait(1);
    const auto hint = engine::drawnArea(find("dialogPos"));
    ASSERT_TRUE(hint) << "no hint over Santa";
    const engine::Size window = engine::visibleSize();
    EXPECT_GE(hint->minX(), 0) << "the hint is cut at the left";
    EXPECT_LE(hint->maxX(), window.width) << "the hint is cut at the right";
    EXPECT_LE(hint->maxY(), window.height) << "the hint is cut at the top";
    // On a narrow window, where Santa stands over the frame's edge, it may lean over the frame but not over a
    // symbol that the player reads.
    const int last = reelConfig().getReelColumnNum() - 1;
    const auto cell = [this, last](int row) {
        return rootLayer().toWorld(screen().geometry().cellCenterIn(&rootLayer(), row, last));
    };
    const float halfSymbol = std::abs(cell(0).y - cell(1).y) / 2;
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        const engine::Rect symbol(cell(row).x - halfSymbol, cell(row).y - halfSymbol, 2 * halfSymbol,
                                  2 * halfSymbol);
        EXPECT_FALSE(hint->intersects(symbol)) << "the hint covers the last reel's symbol in row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Rovivazad2018Fit,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1370, 768},
                                         engine::Size{1920, 1080}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(Rovivazad2018Test, SantasSledDropsItsWildsOnASpinThatCannotBeStoppedEarlyUntilTheMachineIsLeft) {
    screen().setBetCoinNum(rovi()->sled().firstThreshold(), false);
    ASSERT_EQ(rovi()->getSantaClausActionID(), 1);
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    setRow(&CsvLevelsInfo::vecNormalWild2PosProb, always(2));
    MissRecord::find()->take();
    startSpin(kPlain);
    ASSERT_EQ(rules().getVecSantaClausWildPos().size(), 2u);
    EXPECT_FALSE(gameState().getQuickStopSlotMode()) << "no quick stop while the sled crosses";
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(wildCells().size(), 2u);
    EXPECT_EQ(missedTimelines(MissRecord::find()->take()), std::vector<std::string>{})
        << "the sled and its wilds have every look they play";
    for (const auto& [row, reel] : wildCells()) {
        EXPECT_EQ(reelConfig().symbolAt(row, reel), SYMBOL_WILD);
    }
    screen().clickBackHomeButton();
    ASSERT_TRUE(waitUntil([] { return MainMenuScene::Instance() != nullptr; }, 10));
    EXPECT_TRUE(gameState().getQuickStopSlotMode()) << "leaving lifts the block, for the next machine";
}

// The wilds come down one row a spin also on a sled spin, once its last wild has landed, where the sled's
// every pass over a later reel brought them down a row again.
TEST_F(Rovivazad2018Test, OnASledSpinTheWildsComeDownOneRowWhereverTheSledDropsThem) {
    screen().setBetCoinNum(rovi()->sled().firstThreshold(), false);
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    setRow(&CsvLevelsInfo::vecNormalWild2PosProb, always(1));
    for (int spin = 0; spin < 4; ++spin) {
        startSpin(kPlain);
        ASSERT_EQ(rules().getVecSantaClausWildPos().size(), 1u);
        ASSERT_TRUE(waitUntilIdle()) << describe();
        std::vector<std::pair<int, int>> stood;
        for (const MatrixPos& wild : rules().getVecAllWildPos()) {
            stood.emplace_back(wild.x, wild.y);
        }
        std::ranges::sort(stood);
        EXPECT_EQ(wildCells(), stood)
            << "spin " << spin << ", sled wild on reel " << rules().getVecSantaClausWildPos().front().y;
    }
}

// Each sled wild leaves the sled's drop point right over its own reel: turned round, the sled carries that
// point on its other side, so it stops the point's offset past the reel.
TEST_F(Rovivazad2018Test, EachSledWildLeavesTheSledRightOverItsReel) {
    screen().setBetCoinNum(rovi()->sled().firstThreshold(), false);
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    setRow(&CsvLevelsInfo::vecNormalWild2PosProb, always(2));
    startSpin(kPlain);
    ASSERT_EQ(rules().getVecSantaClausWildPos().size(), 2u);
    engine::Node* npc = screen().getNpcLayer();
    ASSERT_TRUE(npc);
    std::set<const SymbolSpriteUnit*> seen;
    for (const SymbolSpriteUnit* wild : rovi()->wilds().sprites()) {
        seen.insert(wild);
    }
    int dropped = 0;
    for (int frame = 0; frame < 60 * 15 && dropped < 2; ++frame) {
        step();
        for (const SymbolSpriteUnit* wild : rovi()->wilds().sprites()) {
            if (!seen.insert(wild).second) {
                continue;
            }
            ++dropped;
            const MatrixPos& cell = wild->getSymbolPos();
            const float reelX = npc->toWorld(screen().getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y)).x;
            EXPECT_NEAR(wild->worldPosition().x, reelX, 8) << "reel " << cell.y;
        }
    }
    EXPECT_EQ(dropped, 2) << describe();
    ASSERT_TRUE(waitUntilIdle()) << describe();
}

// The first reel runs its rounds with no step of its own: 20 while the sled crosses, 2 on a spin without.
TEST_F(Rovivazad2018Test, TheReelsKeepTurningUnderTheSledAndRunAsUsualOnTheNextSpinWithout) {
    screen().setBetCoinNum(rovi()->sled().firstThreshold(), false);
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    setRow(&CsvLevelsInfo::vecNormalWild2PosProb, always(2));
    startSpin(kPlain);
    ASSERT_FALSE(rules().getVecSantaClausWildPos().empty());
    EXPECT_EQ(lineLogic().getReelActionLength(0), 20) << "the reels keep turning while the sled crosses";
    ASSERT_TRUE(waitUntilIdle()) << describe();
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(0));
    startSpin(kPlain);
    ASSERT_TRUE(rules().getVecSantaClausWildPos().empty());
    EXPECT_EQ(lineLogic().getReelActionLength(0), 2) << "a spin after the sled's runs as usual";
    ASSERT_TRUE(waitUntilIdle()) << describe();
}

TEST_F(Rovivazad2018Test, AFuseBlastsItsSquareWildAndTheSpinPaysIt) {
    ASSERT_TRUE(reopenWith("2,2"));
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(1));
    const std::int64_t before = coins() - totalBet();
    startSpin(kPlain);
    ASSERT_TRUE(waitUntil([] {
        return lineLogic().getNowPlayEffectType() == Rovivazad2018Rules::kFuseBlast;
    })) << describe();
    ASSERT_EQ(rovi()->wilds().sprites().size(), 1u);
    const engine::Node* fuse = rovi()->wilds().sprites().front()->getFirstNode();
    ASSERT_TRUE(fuse && fuse->timelines());
    EXPECT_EQ(fuse->timelines()->running(), "actionframeStart") << "the lit fuse's wild flares";
    ASSERT_TRUE(
        waitUntil([] { return lineLogic().getNowPlayEffectType() != Rovivazad2018Rules::kFuseBlast; }, 8))
        << "the blast hands the queue back";
    std::set<std::pair<int, int>> blasted;
    for (const SymbolSpriteUnit* wild : rovi()->wilds().blastWilds()) {
        blasted.insert({wild->getSymbolPos().x, wild->getSymbolPos().y});
    }
    EXPECT_EQ(blasted.size(), 8u) << "one wild a cell: the square less the fuse's own wild";
    EXPECT_EQ(rovi()->wilds().blastWilds().size(), 8u);
    for (int row = 0; row < 3; ++row) {
        for (int reel = 1; reel <= 3; ++reel) {
            EXPECT_EQ(reelConfig().symbolAt(row, reel), SYMBOL_WILD) << row << "," << reel;
        }
    }
    EXPECT_GT(lastWin(), 0) << "the square's wilds pay";
    EXPECT_EQ(coins(), before + lastWin());
}

TEST_F(Rovivazad2018Test, TheBallPickShowsTheFreeSpinsWonAndARetriggerAwardsTheSameAgain) {
    startSpin(kScatters);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(20)) << describe();
    const int total = rules().getTotalAddFreespinNum();
    ASSERT_GT(total, 0);
    wait(1);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitFor<Rovivazad2018ChooseFSNumLayer>(5)) << describe();
    Rovivazad2018ChooseFSNumLayer* pick = find<Rovivazad2018ChooseFSNumLayer>();
    EXPECT_EQ(catchBalls(), 3);
    EXPECT_EQ(pick->chosenNum(), 3);
    ASSERT_TRUE(waitUntil([&] { return pick->collectedFreespinNum() == total; }, 5))
        << "the balls add up to the award";
    ASSERT_TRUE(waitFor<CustomFreeSpinLayer>(10)) << describe();
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 15)) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), total);

    ASSERT_TRUE(playNextSpin(kScatters));
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() != nullptr; }, 15)) << describe();
    EXPECT_FALSE(find<Rovivazad2018ChooseFSNumLayer>()) << "no pick inside free spins";
    ASSERT_TRUE(waitUntil([&] { return lineLogic().getFreeSpinCount() == 2 * total - 1; }, 15))
        << lineLogic().getFreeSpinCount();
}

// The falling balls are look alone and come for as long as the player takes: the spins after the pick draw
// as they would have had it ended sooner.
TEST_F(Rovivazad2018Test, TheFallingBallsOfThePickDrawNothingThatTheSpinsAfterItDraw) {
    startSpin(kScatters);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(20)) << describe();
    wait(1);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitFor<Rovivazad2018ChooseFSNumLayer>(5)) << describe();
    const std::uint32_t next = engine::rng().peek(0);
    wait(4);
    ASSERT_FALSE(findAll<Rovivazad2018ChooseFSNumNode>().empty()) << "balls fall";
    EXPECT_EQ(catchBalls(), 3);
    EXPECT_EQ(engine::rng().peek(0), next);
}

// Level data under which no ball could ever be caught (balls that never fall, that leave as they are born, or
// a reach of nothing), or that asks for more picks than the spins won, closes the pick at once: the free
// spins won are the rules' all the same.
TEST_F(Rovivazad2018Test, ABallPickThatCouldNeverBePlayedClosesAtOnceAndTheFreeSpinsStillCome) {
    const engine::Json whole =
        engine::Plist::readOptional("Rovivazad2018_leveldata.plist").value_or(engine::Json());
    ASSERT_TRUE(whole.has("ballspeed_y"));
    struct Case {
        const char* key;
        int value;
    };
    for (const auto& [key, value] :
         {Case{"ballspeed_y", -5}, Case{"ball_touchradius", 0}, Case{"ball_bornposy", -500},
          Case{"choose_num", std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(key);
        engine::Json damaged = whole;
        damaged.set(key, value);
        engine::Files::writeFile(profile() + "Rovivazad2018_leveldata.plist", engine::Plist::dump(damaged));
        ASSERT_TRUE(restart());
        ASSERT_TRUE(openMachine(kKey));
        expectFault("ball pick");
        startSpin(kScatters);
        ASSERT_TRUE(waitForPopup<PopUpLayer>(20)) << describe();
        const int total = rules().getTotalAddFreespinNum();
        wait(1);
        ASSERT_TRUE(tapLabel("START"));
        ASSERT_TRUE(waitFor<Rovivazad2018ChooseFSNumLayer>(5)) << describe();
        EXPECT_TRUE(waitUntil([&] { return !find<Rovivazad2018ChooseFSNumLayer>(); }, 3)) << describe();
        ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 15)) << describe();
        EXPECT_EQ(lineLogic().getFreeSpinCount(), total);
    }
    engine::Files::remove(profile() + "Rovivazad2018_leveldata.plist");
}

// A damaged count of balls, far past what a player would tap, asks for a hundred picks, and the rules split
// the award into as many: the pick had taken the count as it stood, and the rules split the award into
// none, so it closed at once.
TEST_F(Rovivazad2018Test, ADamagedCountOfBallsAsksForAsManyPicksAsTheRulesSplit) {
    engine::Json damaged =
        engine::Plist::readOptional("Rovivazad2018_leveldata.plist").value_or(engine::Json());
    ASSERT_TRUE(damaged.has("choose_num"));
    damaged.set("choose_num", 1'000'000);
    damaged.set("onemin_num", 1);
    engine::Files::writeFile(profile() + "Rovivazad2018_leveldata.plist", engine::Plist::dump(damaged));
    ASSERT_TRUE(restart());
    ASSERT_TRUE(openMachine(kKey));
    setRow(&CsvLevelsInfo::vecFreeSpinProb, always(150));
    startSpin(kScatters);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(20)) << describe();
    ASSERT_EQ(rules().getTotalAddFreespinNum(), 150);
    ASSERT_EQ(std::ssize(rules().getVecAddFreespinNum()), 100);
    wait(1);
    ASSERT_TRUE(tapLabel("START"));
    ASSERT_TRUE(waitFor<Rovivazad2018ChooseFSNumLayer>(5)) << describe();
    wait(3);
    Rovivazad2018ChooseFSNumLayer* pick = find<Rovivazad2018ChooseFSNumLayer>();
    ASSERT_NE(pick, nullptr) << "the pick stays open for its picks";
    EXPECT_EQ(pick->chooseNum(), 100);
    engine::Files::remove(profile() + "Rovivazad2018_leveldata.plist");
}

// Level data whose set-piece times run far past any spin (a damaged download) still lets a spin with a sled,
// a fuse and a sticky wild end, its wilds where they belong, where the wilds' descent, the sled or the blast
// held the spin for good.
TEST_F(Rovivazad2018Test, SetPiecesTimedFarTooLongStillEndTheSpin) {
    const engine::Json whole =
        engine::Plist::readOptional("Rovivazad2018_leveldata.plist").value_or(engine::Json());
    for (const char* key : {"descendarow_time", "santaclaus_movetime", "sled_outofscrrentime", "sled_endtime",
                            "santaclauswild_entertime", "fusewild_movetime"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(whole.has(key));
        engine::Json damaged = whole;
        damaged.set(key, 1e30);
        engine::Files::writeFile(profile() + "Rovivazad2018_leveldata.plist", engine::Plist::dump(damaged));
        // At the sled's bet, which the wild is stored at.
        screen().setBetCoinNum(rovi()->sled().firstThreshold(), false);
        ASSERT_TRUE(reopenWith("2,2"));
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
        setRow(&CsvLevelsInfo::vecNormalWild2PosProb, always(1));
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(1));
        startSpin(kPlain);
        ASSERT_FALSE(rules().getVecSantaClausWildPos().empty());
        ASSERT_TRUE(idlePastBigWins(60)) << describe();
        EXPECT_FALSE(rules().getVecFusePos().empty()) << "the spin had a fuse";
        std::vector<std::pair<int, int>> stood;
        for (const MatrixPos& wild : rules().getVecAllWildPos()) {
            stood.emplace_back(wild.x, wild.y);
        }
        std::ranges::sort(stood);
        EXPECT_EQ(wildCells(), stood);
    }
    engine::Files::remove(profile() + "Rovivazad2018_leveldata.plist");
}

} // namespace
