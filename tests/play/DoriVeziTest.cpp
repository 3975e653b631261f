// Frame Fortune (DoriVezi) played whole: its best symbol pays from two of a kind up to five, the wild frames
// and their count come back after a restart at the bet they belong to, a bet change while they are held asks
// first, showing the wild that they turn into, and a cancel keeps them, the threshold spin pays every frame
// as a wild and the next spin clears them, and the free spins' option brings its frames.

#include "dialogs/PopUpLayer.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lines/DrawLineLayer.h"
#include "lines/GameLineLogic.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/choices/ChooseFsNumLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/SpinSettlement.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "state/LevelInfoManager.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Spoil.h"
#include "themes/dorivezi/DoriVeziGameLayer.h"
#include "tools/driver/MissRecord.h"
#include "tools/driver/RiggedSpin.h"

#include <algorithm>
#include <iterator>
#include <set>

using namespace machine;

namespace {

constexpr const char* kKey = "DoriVezi";

class DoriVeziTest : public FeatureTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine(kKey)); }

    static DoriVeziGameLayer& machineScreen() { return dynamic_cast<DoriVeziGameLayer&>(screen()); }
    static const DoriVeziRules& rules() { return machineScreen().rules().rules(); }
    /// No scatter, no top symbol (which pays pairs) and no bonus symbol.
    static Grid plainGrid() { return {"12345", "23456", "34567"}; }
    static std::vector<MatrixPos> frameCells() {
        std::vector<MatrixPos> cells;
        for (const SymbolSpriteUnit* frame : machineScreen().normalWildFrames()) {
            cells.push_back(frame->getSymbolPos());
        }
        return cells;
    }
    /// Writes the machine's level data as if its archive had brought it so.
    void serveLevelData(const engine::Json& levelData) {
        const std::string file = profile() + LevelInfoManager::levelDataFile(kKey);
        ASSERT_TRUE(engine::Plist::write(file, levelData));
        takeAsServed(file);
    }

    /// Opens the machine again with these frames and this count stored at the bet in play, and no bonus
    /// symbol drawn from then on.
    bool reopenWith(const std::string& frames, int count) {
        const int bet = gameState().getLastBetValueIdx();
        if (!restart()) {
            return false;
        }
        engine::Settings& store = engine::Settings::shared();
        store.setString(GameModeDoriVezi::kWildDataKey, frames);
        store.setInt(GameModeDoriVezi::kCurrSpinNumKey, count);
        store.setInt(GameModeDoriVezi::kBetIdxKey, bet);
        if (!openMachine(kKey)) {
            return false;
        }
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomSpecialSymbolProb = {1, 1};
        });
        return true;
    }
};

TEST_F(DoriVeziTest, FramesComeBackAfterARestartAtTheirBetAndABetChangeAsksFirst) {
    screen().bets().press(BarButton::RaiseBet);
    const int frameBet = gameState().getLastBetValueIdx();
    ASSERT_TRUE(reopenWith("2,0;0,3", 4));
    EXPECT_EQ(frameCells(), (std::vector<MatrixPos>{{2, 0}, {0, 3}}));
    EXPECT_EQ(rules().currSpinNum(), 4);
    EXPECT_EQ(gameState().getLastBetValueIdx(), frameBet);

    screen().bets().press(BarButton::RaiseBet);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(5)) << describe();
    EXPECT_EQ(gameState().getLastBetValueIdx(), frameBet) << "the press waits for the answer";
    const auto pictures = [this](engine::Node* root) {
        std::set<std::string> names;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>({}, root)) {
            names.insert(sprite->pictureName());
        }
        return names;
    };
    const engine::RefPtr<SymbolSpriteUnit> wild{SymbolSpriteUnit::createWithName("Socre_DoriVezi_Wild.ccbi")};
    std::vector<std::string> shared;
    std::ranges::set_intersection(pictures(find<PopUpLayer>()), pictures(wild.get()),
                                  std::back_inserter(shared));
    EXPECT_FALSE(shared.empty()) << "the question shows what the frames turn into, not an empty frame";
    wait(1);
    ASSERT_TRUE(tapLabel("KEEP"));
    ASSERT_TRUE(waitUntil([this] { return find<PopUpLayer>() == nullptr; }, 5));
    EXPECT_EQ(gameState().getLastBetValueIdx(), frameBet) << "a cancel keeps the bet";

    startSpin(plainGrid());
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(frameCells().size(), 2U) << "and the frames";
    EXPECT_EQ(rules().currSpinNum(), 5);
    EXPECT_EQ(engine::Settings::shared().getString(GameModeDoriVezi::kWildDataKey), "2,0;0,3");

    screen().bets().press(BarButton::RaiseBet);
    ASSERT_TRUE(waitForPopup<PopUpLayer>(5));
    wait(1);
    ASSERT_TRUE(tapLabel("CHANGE"));
    ASSERT_TRUE(waitUntil([this] { return find<PopUpLayer>() == nullptr; }, 5));
    EXPECT_NE(gameState().getLastBetValueIdx(), frameBet);
    startSpin(plainGrid());
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_TRUE(frameCells().empty()) << "a confirmed change gives the frames up";
    EXPECT_EQ(engine::Settings::shared().getString(GameModeDoriVezi::kWildDataKey), "");
    screen().bets().press(BarButton::RaiseBet);
    EXPECT_FALSE(find<PopUpLayer>()) << "without frames every change passes";
}

TEST_F(DoriVeziTest, TheBestSymbolPaysFromTwoOfAKindUpToFiveOnALine) {
    // Each grid adds one more of the best symbol to the middle line, the others' lines staying the same.
    const Grid grids[] = {{"12345", "00234", "34567"},
                          {"12345", "00034", "34567"},
                          {"12345", "00004", "34567"},
                          {"12345", "00000", "34567"}};
    std::int64_t shorter = 0;
    for (const Grid& grid : grids) {
        SCOPED_TRACE(grid[1]);
        startSpin(grid);
        // Five of them are a big win, whose celebration is tapped away.
        ASSERT_TRUE(waitUntilIdle(8) || (collectBigWin() && waitUntilIdle())) << describe();
        EXPECT_GT(lastWin(), shorter) << "a longer run pays more";
        EXPECT_EQ(lastWin(), shownGridWin());
        shorter = lastWin();
    }
}

TEST_F(DoriVeziTest, TheThresholdSpinPaysEveryFrameAsAWildAndTheNextSpinClearsThem) {
    ASSERT_TRUE(reopenWith("1,0;1,1", 9));
    const std::int64_t before = coins();
    startSpin(plainGrid());
    ASSERT_TRUE(waitUntilIdle()) << describe();
    for (const MatrixPos& cell : {MatrixPos{1, 0}, MatrixPos{1, 1}}) {
        EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD);
    }
    EXPECT_GT(lastWin(), 0) << "two wilds on the middle line beside a third symbol";
    EXPECT_EQ(lastWin(), shownGridWin()) << "the spin pays the grid with the frames' wilds";
    EXPECT_EQ(coins(), before - totalBet() + lastWin());

    startSpin(plainGrid());
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_TRUE(frameCells().empty());
    EXPECT_TRUE(rules().getVecNormalAllWildFramePos().empty());
    EXPECT_EQ(rules().currSpinNum(), 1) << "a new cycle";
}

TEST_F(DoriVeziTest, TheThresholdSpinBurstsOnlyTheFramesItPaysAndItsOwnNewFrameStaysAFrame) {
    ASSERT_TRUE(reopenWith("1,0;1,1", 9));
    startSpin({"1234B", "23456", "34567"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    ASSERT_EQ(frameCells().size(), 3U) << "the two held frames and the one this spin adds";
    const auto timelineOf = [](const SymbolSpriteUnit* frame) {
        const engine::Node* root = frame->getFirstNode();
        return root ? root->lastTimeline() : std::string();
    };
    const auto settled = [](const MatrixPos& cell) {
        return cell == MatrixPos{1, 0} || cell == MatrixPos{1, 1};
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(machineScreen().normalWildFrames(), [&](const auto& frame) {
                return !settled(frame->getSymbolPos()) || timelineOf(frame.get()) == "actionframe";
            });
        },
        5))
        << "the held frames burst and glow on as wilds";
    for (const auto& frame : machineScreen().normalWildFrames()) {
        if (!settled(frame->getSymbolPos())) {
            EXPECT_EQ(reelConfig()
                          .getSelValidSymbolData(frame->getSymbolPos().x, frame->getSymbolPos().y)
                          .symbolType,
                      SYMBOL_BONUS);
            EXPECT_EQ(timelineOf(frame.get()), "frameaction")
                << "a frame that the spin does not pay as a wild";
        }
    }
    EXPECT_EQ(lastWin(), shownGridWin());
}

TEST_F(DoriVeziTest, ABonusSymbolLeavesAFrameAndThreeOnALineNeverHoldTheMachineUp) {
    ASSERT_TRUE(reopenWith("", 0));
    const std::int64_t before = coins();
    startSpin({"12345", "BBB56", "34567"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(frameCells().size(), 3U);
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
}

// When the reels slide away for the choice, nothing of theirs stays where they stood: the frames held from
// earlier spins go with them, and the trigger spin's win, whose frames and lines stand on the screen, stops
// showing. Its frames went on lighting behind the choice.
TEST_F(DoriVeziTest, NothingOfTheReelsStaysWhereTheyStoodDuringTheChoice) {
    ASSERT_TRUE(reopenWith("0,0;0,2", 4));
    // A win on the first line, and three scatters on reels of their own.
    Grid trigger = smallWinOnFirstLine();
    trigger.front() = "S2S4S";
    startSpin(trigger);
    ASSERT_TRUE(waitForPopup<ChooseFsNumLayer>(30)) << describe();
    ASSERT_GT(lastWin(), 0);
    const engine::Node* panel = machineScreen().reelPanel();
    ASSERT_TRUE(panel);
    const auto shownOffThePanel = [panel](const engine::Node* node) {
        for (; node; node = node->parent()) {
            if (!node->isVisible() || node == panel) {
                return false;
            }
        }
        return true;
    };
    const float height = engine::director().visibleSize().height;
    std::vector<std::string> left;
    const auto look = [&](const engine::Node* node, std::string_view kind) {
        const auto area = shownOffThePanel(node) ? engine::drawnArea(node) : std::nullopt;
        if (area && area->maxY() > 0 && area->minY() < height) {
            left.push_back(fmt::format("{} at {:.0f},{:.0f}", kind, area->minX(), area->minY()));
        }
    };
    // The win's show blinks its lines and walks its frames for some seconds: the choice waits longer.
    for (int moment = 0; moment < 12 && left.empty(); ++moment) {
        wait(0.5f);
        for (const SymbolSpriteUnit* node : findAll<SymbolSpriteUnit>({}, &machineScreen())) {
            look(node, node->name());
        }
        for (const DrawLineLayer* line : findAll<DrawLineLayer>({}, &machineScreen())) {
            look(line, "line");
        }
    }
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_EQ(frameCells().size(), 2U);
}

TEST_F(DoriVeziTest, TheChosenOptionStartsItsFreeSpinsAndItsFramesTurnCellsWild) {
    ASSERT_TRUE(reopenWith("", 0));
    // A round won big finishes the day's big-win task on its collect, whose reward is not the round's.
    finishDailyWinTasks();
    const std::int64_t before = coins();
    engine::Node* panel = machineScreen().reelPanel();
    ASSERT_TRUE(panel);
    const engine::Vec2 home = panel->position();
    MissRecord::find()->take();
    startSpin({"12345", "SSS56", "34567"});
    ASSERT_TRUE(waitForPopup<ChooseFsNumLayer>(30)) << describe();
    EXPECT_LT(panel->position().y, home.y - 300) << "the reels slide away for the choice";
    wait(2);
    ASSERT_TRUE(tapLabel("12"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    EXPECT_EQ(panel->position(), home) << "and come back for the round";
    ASSERT_TRUE(machineScreen().chosenOption());
    EXPECT_EQ(machineScreen().chosenOption()->frames, 2);
    EXPECT_EQ(machineScreen().freeSpinWildFrames().size(), 2U);
    EXPECT_EQ(coins(), before - totalBet() + lastWin());
    // No scatter lands in the round, which would add spins to it.
    drawNoScatters();
    int spins = 0;
    while (!find<RewardFreespinOver>()) {
        ASSERT_TRUE(
            waitUntil([this] { return reelsTurn() || find<RewardFreespinOver>() || collectBigWin(); }, 30))
            << describe();
        if (!reelsTurn()) {
            continue;
        }
        ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_IDLE; }, 30)) << describe();
        ++spins;
        for (const MatrixPos& cell : rules().getVecFreespinAllWildFramePos()) {
            EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD);
        }
        EXPECT_EQ(rules().getVecFreespinAllWildFramePos().size(), 2U);
    }
    EXPECT_EQ(spins, 12);
    EXPECT_EQ(missedTimelines(MissRecord::find()->take()), std::vector<std::string>{})
        << "the take-off, the flights and the landings have every look they play";
    const std::int64_t roundWin = lastWin();
    const std::int64_t beforeCollect = coins();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), beforeCollect + roundWin);
    EXPECT_EQ(savedCoins(), coins());
}

// Level data that reads and lists no free-spin option, as a damaged file can, opened a choice with nothing to
// touch, which held the reels for good: the round starts on the table's award, without frames.
TEST_F(DoriVeziTest, LevelDataWithoutOptionsStartsTheRoundWithoutAChoice) {
    const engine::Json levelData = engine::Json::object({{"slotmove_time", engine::Json(0.5)}});
    serveLevelData(levelData);
    ASSERT_TRUE(reopenWith("", 0));
    ASSERT_FALSE(machineScreen().rules().getLevelData().has("freespinwildframe_num"));
    startSpin({"12345", "SSS56", "34567"});
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    EXPECT_FALSE(find<ChooseFsNumLayer>());
    EXPECT_FALSE(machineScreen().chosenOption());
    EXPECT_GT(lineLogic().getFreeSpinCount(), 0);
    EXPECT_EQ(machineScreen().freeSpinWildFrames().size(), 0U);
    drawNoScatters();
    ASSERT_TRUE(waitUntil([this] { return find<RewardFreespinOver>() || (collectBigWin(), false); }, 600))
        << "and plays to its end: " << describe();
}

// Times of the level data past any step, below none or no number, as a damaged download gives them: the
// reels' slide of 1e300 seconds held the choice away for good. Each is bounded, and the choice and its round
// play.
TEST_F(DoriVeziTest, TimesOfTheLevelDataPastAnyStepHoldNeitherTheChoiceNorItsRound) {
    const std::string file = profile() + LevelInfoManager::levelDataFile(kKey);
    const std::optional<std::string> sound = engine::Files::readFile(file);
    ASSERT_TRUE(sound);
    engine::Json levelData = engine::Plist::parse(*sound).value_or(engine::Json());
    ASSERT_TRUE(levelData.has("freespinwildframe_num"));
    levelData.set("slotmove_time", engine::Json(1e300));
    levelData.set("freespinwildframe_takeofftime", engine::Json(-1e300));
    levelData.set("freespinwildframe_movetime", engine::Json("nan"));
    levelData.set("freespinwildframe_landtime", engine::Json(1e300));
    levelData.set("quickrun_scaletime", engine::Json(1e300));
    serveLevelData(levelData);
    ASSERT_TRUE(reopenWith("", 0));
    startSpin({"12345", "SSS56", "34567"});
    ASSERT_TRUE(waitForPopup<ChooseFsNumLayer>(30)) << describe();
    wait(2);
    ASSERT_TRUE(tapLabel("12"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    EXPECT_EQ(machineScreen().freeSpinWildFrames().size(), 2U);
    drawNoScatters();
    ASSERT_TRUE(waitUntil([this] { return find<RewardFreespinOver>() || (collectBigWin(), false); }, 600))
        << "and the round plays to its end: " << describe();
}

TEST_F(DoriVeziTest, ThreeScattersInFreeSpinsShowTheOptionsRetriggerSpinsOnTheMachinesBanner) {
    ASSERT_TRUE(reopenWith("", 0));
    startSpin({"12345", "SSS56", "34567"});
    ASSERT_TRUE(waitForPopup<ChooseFsNumLayer>(30)) << describe();
    wait(2);
    ASSERT_TRUE(tapLabel("12"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 30)) << describe();
    ASSERT_TRUE(machineScreen().chosenOption());
    const int added = machineScreen().chosenOption()->addSpins;
    ASSERT_TRUE(waitPastBigWins(reelsTurn)) << describe();
    rigRewritten({"12345", "SSS56", "34567"});
    const int leftBefore = lineLogic().getFreeSpinCount();
    auto* banner = waitForPopup<CustomFreeSpinLayer>(30);
    ASSERT_TRUE(banner) << "the retrigger shows the machine's banner of more spins";
    EXPECT_TRUE(shows(std::to_string(added)));
    ASSERT_TRUE(waitUntil([this] { return !find<CustomFreeSpinLayer>(); }, 10)) << "and it closes by itself";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), leftBefore + added);
    EXPECT_TRUE(isFreeSpinning());
    EXPECT_FALSE(find<ChooseFsNumLayer>()) << "a retrigger opens no choice";
}

// The rule over the frame's top rim reads whole on its plate at either shape of window, with some of the
// plate's face round its words: its longer line once ran up to the plate's right rim.
using DoriVeziPlateTest = MachineTest;

TEST_F(DoriVeziPlateTest, TheRulesWordsStandOnTheirPlateClearOfItsRim) {
    // The plate's rim and a little of its face, in the layout's points.
    constexpr float kClearOfTheRim = 6;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine(kKey));
        engine::Node* rule = find("topdescribe");
        ASSERT_NE(rule, nullptr) << describe();
        const auto plates = findAll<engine::Sprite>({}, rule);
        const auto words = findAll<engine::Label>({}, rule);
        ASSERT_EQ(plates.size(), 1u) << describe(rule);
        ASSERT_EQ(words.size(), 1u) << describe(rule);
        const engine::Rect plate = plates[0]->worldBounds();
        const engine::Rect letters = words[0]->worldBounds();
        const float clear = kClearOfTheRim * plate.size.width / plates[0]->width();
        EXPECT_GE(letters.minX() - plate.minX(), clear) << "the words touch the plate's left rim";
        EXPECT_GE(plate.maxX() - letters.maxX(), clear) << "the words touch the plate's right rim";
        EXPECT_GE(letters.minY(), plate.minY());
        EXPECT_LE(letters.maxY(), plate.maxY());
        quit();
    }
}

} // namespace
