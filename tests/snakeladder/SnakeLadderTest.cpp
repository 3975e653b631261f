#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TiledMap.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/GameMainLayer.h"
#include "snakeladder/SnakeLadderChessMan.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderDiceExperienceNode.h"
#include "snakeladder/SnakeLadderEntrance.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "snakeladder/SnakeLadderLevelListLayer.h"
#include "snakeladder/SnakeLadderResources.h"
#include "snakeladder/SnakeLadderRewardPopups.h"
#include "snakeladder/SnakeLadderRollPopups.h"
#include "state/DataCenter.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"

#include <functional>

using engine::Json;

namespace {

class SnakeLadder : public MachineTest {
public:
    /// Launches with the event downloaded and open, on an empty scene.
    void begin() {
        launch();
        wait(2);
        show();
        engine::Settings::shared().setBool("completed_first_quest", true);
        DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
        ASSERT_TRUE(snakeLadderIsOpen(true));
    }

    /// Puts the piece on a cell of a board, and opens it.
    SnakeLadderLayer* openAt(const std::string& board, BoardCell cell) {
        snakeLadder().getLevelData(board)->setValueForKey(SnakeLadderLevelData::kRowKey, cell.row);
        snakeLadder().getLevelData(board)->setValueForKey(SnakeLadderLevelData::kColumnKey, cell.column);
        addSnakeLadderLayer(scene(), board);
        wait(1);
        return find<SnakeLadderLayer>();
    }

    void pressRoll(std::uint32_t points, std::vector<std::uint32_t> laterDraws = {}) {
        laterDraws.insert(laterDraws.begin(), points - 1);
        scriptDraws(laterDraws);
        ASSERT_TRUE(tapLabel("ROLL"));
    }

    void roll(std::uint32_t points, std::vector<std::uint32_t> laterDraws = {}) {
        pressRoll(points, std::move(laterDraws));
        ASSERT_TRUE(waitUntil([] { return snakeLadder().getLastDiceNum() == 0; }));
        wait(0.5f);
    }

    void collect() {
        ASSERT_TRUE(tapMember("pmenu", SnakeButton::Collect));
        wait(1.5f);
    }

    Json configuration() { return *engine::Plist::read(profile() + SnakeLadderConfig::kFile); }
};

TEST_F(SnakeLadder, ABoardIsCrossedOverLadderSnakeAndChestWithARestartInMidRoll) {
    begin();
    const std::int64_t start = coins();
    const std::int64_t base = snakeLadder().getLevelData("meadow")->baseReward(0);
    openAt("meadow", {0, 0});
    roll(2);
    EXPECT_EQ(find<SnakeLadderLayer>()->pieceCell(), (BoardCell{2, 2})) << "up the ladder to 16";

    pressRoll(2);
    ASSERT_TRUE(waitUntil([&] { return find<SnakeLadderLayer>()->pieceCell() == BoardCell{2, 3}; }));
    tapMember("close");
    EXPECT_TRUE(find<SnakeLadderLayer>()) << "the board cannot be left during a turn";
    kill();
    begin();
    addSnakeLadderLayer(scene());
    wait(1);
    EXPECT_EQ(snakeLadder().getDiceNum(), 4);
    roll(6);
    EXPECT_EQ(find<SnakeLadderLayer>()->pieceCell(), (BoardCell{0, 4}))
        << "the saved 2 again, and down the snake";

    roll(1, {3, 1});
    ASSERT_TRUE(find<SnakeLadderChestIncreaseRewardLayer>());
    collect();
    roll(5, {1, 0});
    collect();
    EXPECT_EQ(coins(), start + base / 10);

    show();
    openAt("meadow", {5, 1});
    roll(6);
    ASSERT_TRUE(find<SnakeLadderClearanceLayer>());
    collect();
    EXPECT_EQ(savedCoins(), start + base / 10 + base * 120 / 100);
    EXPECT_EQ(snakeLadder().getDiceNum(), 0);

    wait(3);
    ASSERT_TRUE(tapLabel("PLAY"));
    EXPECT_EQ(find<SnakeLadderLayer>()->getLevelName(), "shore");
    EXPECT_TRUE(find<SnakeLadderNoRollsLayer>());
}

// The piece's layout, which comes with the event's download, tells when its glow ends. A glow that the board
// did not ask for (one that the layout plays as it loads, say) leaves the cell alone, where the board opened
// the chest under the idle piece again and spent a die on no roll.
TEST_F(SnakeLadder, AGlowThatTheBoardDidNotAskForActsOnNothing) {
    begin();
    const std::int64_t start = coins();
    const SnakeLadderLayer* board = openAt("meadow", {0, 5});
    const int dice = snakeLadder().getDiceNum();
    engine::post(SnakeMessage::kPieceStopped);
    wait(1);
    EXPECT_FALSE(find<SnakeLadderChestCoinRewardLayer>() || find<SnakeLadderChestRollRewardLayer>() ||
                 find<SnakeLadderChestIncreaseRewardLayer>());
    EXPECT_EQ(snakeLadder().getDiceNum(), dice);
    EXPECT_EQ(coins(), start);
    EXPECT_TRUE(board->getIsClicked());

    roll(1);
    EXPECT_EQ(board->pieceCell(), (BoardCell{0, 6}));
    EXPECT_EQ(snakeLadder().getDiceNum(), dice - 1) << "a roll still ends as it did";
}

TEST_F(SnakeLadder, ThePieceSetsOffOnlyWhenTheDieHasShownItsFace) {
    begin();
    const SnakeLadderLayer* board = openAt("meadow", {0, 0});
    auto* rolls = find<SnakeLadderRollsLayer>();
    ASSERT_NE(rolls, nullptr);
    EXPECT_EQ(textOf("leftrollnum"), fmt::format("ROLLS LEFT:{}", snakeLadder().getDiceNum()));
    pressRoll(5);
    std::vector<std::string> shown;
    ASSERT_TRUE(waitUntil([&] {
        if (const std::string now = rolls->runningTimeline(); shown.empty() || shown.back() != now) {
            shown.push_back(now);
        }
        return board->pieceCell() != BoardCell{0, 0};
    }));
    EXPECT_THAT(shown, testing::ElementsAre("shaiziDH", "5dian", "daiji"));
    EXPECT_FALSE(rolls->isVisible()) << "the board hides the die for the walk";
}

TEST_F(SnakeLadder, TheDieKeepsTheLastRollUntilTheNextTurn) {
    begin();
    const SnakeLadderLayer* board = openAt("meadow", {0, 0});
    auto* rolls = find<SnakeLadderRollsLayer>();
    ASSERT_NE(rolls, nullptr);
    const auto* die = find<engine::Sprite>("dice", rolls);
    ASSERT_NE(die, nullptr);
    const std::string waiting = die->pictureName();
    pressRoll(2);
    std::string rolled;
    ASSERT_TRUE(waitUntil([&] {
        if (rolls->runningTimeline() == "2dian") {
            rolled = die->pictureName();
        }
        return board->pieceCell() != BoardCell{0, 0};
    }));
    ASSERT_FALSE(rolled.empty());
    ASSERT_NE(rolled, waiting);
    ASSERT_TRUE(waitUntil([&] { return rolls->isVisible(); }));
    wait(0.5f);
    EXPECT_EQ(rolls->runningTimeline(), "daiji");
    EXPECT_EQ(die->pictureName(), rolled) << "the next turn shows the points just rolled";
}

TEST_F(SnakeLadder, TheRewardForAllBoardsIsPaidOnceEvenIfNeverCollected) {
    begin();
    snakeLadder().clearBoard("summit");
    const std::int64_t expected = coins() + snakeLadder().allBoardsReward();
    addSnakeLadderLevelListLayer(scene());
    EXPECT_TRUE(find<SnakeLadderChestCoinRewardLayer>());
    kill();
    begin();
    addSnakeLadderLevelListLayer(scene());
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(snakeLadder().pickCurrentBoard(), "meadow");
}

TEST_F(SnakeLadder, ARollThatCannotMoveSpendsNothingAndLeavesTheBoardIdle) {
    begin();
    const std::int64_t start = coins();
    const SnakeLadderLayer* board = openAt("meadow", {5, 0});
    roll(3);
    EXPECT_TRUE(board->getIsClicked());
    EXPECT_EQ(snakeLadder().getDiceNum(), 5);
    EXPECT_EQ(coins(), start);
}

// A board's prize comes from the download: one that its chests' increase would take past what a count holds
// pays nothing, with a line in the log, where the product wrapped round to any number, below none too.
TEST_F(SnakeLadder, APrizePastWhatACountHoldsPaysNothingAndDiceStopAtTheMost) {
    begin();
    SnakeLadderLevelData& board = *snakeLadder().getLevelData("meadow");
    struct Case {
        const char* coins;
        int increase;
        std::int64_t paid;
    };
    for (const Case& row : {Case{"3000000000", 50, 4'500'000'000}, Case{"9223372036854775807", 0, 0},
                            Case{"4611686018427387904", 1, 0},
                            Case{"92233720368547758", 0, 92'233'720'368'547'758}, Case{"-5000", 0, 0}}) {
        SCOPED_TRACE(row.coins);
        board.setValueForKey("clearance_rewardcoin", row.coins);
        board.setValueForKey(SnakeLadderLevelData::kIncreaseKey, row.increase);
        EXPECT_EQ(board.reward(0), row.paid);
    }
    EXPECT_TRUE(logged("cannot be paid; it pays none"));

    // Dice that a chest gives past the cap add up to the most that the count holds.
    for (const int dice : {std::numeric_limits<int>::max(), 5}) {
        snakeLadder().addDiceNum(dice, true);
    }
    EXPECT_EQ(snakeLadder().getDiceNum(), std::numeric_limits<int>::max());
}

TEST_F(SnakeLadder, RewardsPast32BitsShowInFullAndSlowCountsStillArrive) {
    begin();
    snakeLadder().getLevelData("meadow")->setValueForKey("clearance_rewardcoin", "3000000000");
    openAt("meadow", {0, 0});
    EXPECT_EQ(textOf("clearancerewardlabel"), "3,000,000,000 COINS");

    // Five coins to count over a second go up one at a time; three billion in steps of a frame.
    for (const std::int64_t coins : {std::int64_t{15}, std::int64_t{3'000'000'015}}) {
        auto* popup = SnakeLadderChestCoinRewardLayer::open(scene());
        popup->setCoinNum(coins);
        const std::string start = textOf("coinnumlabel", popup);
        wait(0.5f);
        EXPECT_NE(textOf("coinnumlabel", popup), start) << coins;
        EXPECT_NE(textOf("coinnumlabel", popup), DataCenter::changeNumToString(coins)) << coins;
        wait(1);
        EXPECT_EQ(textOf("coinnumlabel", popup), DataCenter::changeNumToString(coins));
        popup->removeFromParent();
    }
}

TEST_F(SnakeLadder, SpentSnakesAreNeverRolledAndOddCellsArePlain) {
    prepare();
    SnakeLadderLevelData state("test", Json::object({{"snake_level_sumnum_1", "1"}}), true);
    SnakeLadderBoard board(10, 10);
    EXPECT_EQ(board.next({0, 9}), (BoardCell{1, 9}));
    EXPECT_EQ(board.stepsFor({9, 3}, 5), 3);

    for (int column = 1; column <= 6; ++column) {
        board.setProperties(
            {0, column}, Json::object({{"event_type", "3"}, {"level", "1"}, {"coordinatesoffsetX", "-1"}}));
    }
    EXPECT_GT(board.drawPoints({0, 0}, state), 0);
    board.countBite({0, 1}, state);
    EXPECT_EQ(board.drawPoints({0, 0}, state), 0);
    EXPECT_EQ(board.drawPoints({0, 1}, state), 6);

    board.setProperties(
        {1, 1}, Json::object({{"event_type", "2"}, {"coordinatesoffsetY", "-40"}, {"reward_type", "7"}}));
    EXPECT_EQ(board.kindOf({1, 1}), CellKind::Plain);
    EXPECT_EQ(board.drawChest({1, 1}).kind, ChestKind::None);
}

TEST_F(SnakeLadder, TheBarGivesDiceUpToTheCap) {
    begin();
    SnakeLadderData& data = snakeLadder();
    EXPECT_FLOAT_EQ(data.addDiceExperience(290), 290);
    EXPECT_EQ(data.getDiceNum(), 9);
    EXPECT_FLOAT_EQ(data.addDiceExperience(230), 10);
    EXPECT_EQ(data.getDiceNum(), 10);
    EXPECT_FLOAT_EQ(data.addDiceExperience(50), 0);
    data.addDiceNum(5, true);
    data.addDiceNum(-1, false);
    EXPECT_EQ(data.getDiceNum(), 14);
}

// A gain that fills the bar twice gives its dice and keeps what is left of the fill in one write of the save:
// a kill at any moment of it leaves the stock and the bar as they were before, or as they are after, where
// a kill after the first grant kept its dice and lost the second grant and the fill.
TEST_F(SnakeLadder, AGainThatGivesDiceIsStoredWholeOrNotAtAll) {
    begin();
    const std::string save = profile() + "snakeladderdata.plist";
    ASSERT_FLOAT_EQ(snakeLadder().addDiceExperience(30), 30);
    const std::pair<int, float> before{snakeLadder().getDiceNum(), 30.0f};
    std::vector<std::string> killedAt;
    snakeLadder().onSaved = [&] { killedAt.push_back(engine::Files::readFile(save).value_or("")); };
    EXPECT_FLOAT_EQ(snakeLadder().addDiceExperience(250), 250);
    snakeLadder().onSaved = nullptr;
    const std::pair<int, float> after{snakeLadder().getDiceNum(), snakeLadder().getDiceExperience()};
    ASSERT_EQ(after, (std::pair{before.first + 4, 80.0f}));
    killedAt.push_back(*engine::Files::readFile(save));

    for (const std::string& bytes : killedAt) {
        kill();
        ASSERT_TRUE(engine::Files::writeFile(save, bytes));
        begin();
        const std::pair<int, float> found{snakeLadder().getDiceNum(), snakeLadder().getDiceExperience()};
        EXPECT_TRUE(found == before || found == after) << found.first << " dice, " << found.second << "%";
    }
    EXPECT_EQ((std::pair{snakeLadder().getDiceNum(), snakeLadder().getDiceExperience()}), after);
}

// A paid spin's gain and the counts of what was bet since the last dice go into the save in one write: a kill
// in between left the spin counted and its fill lost.
TEST_F(SnakeLadder, ASpinsGainIsStoredWithItsCountsInOneWrite) {
    begin();
    quit();
    ASSERT_TRUE(openMachine());
    const std::string save = profile() + "snakeladderdata.plist";
    const std::string before = *engine::Files::readFile(save);
    std::vector<std::string> killedAt;
    snakeLadder().onSaved = [&] { killedAt.push_back(engine::Files::readFile(save).value_or("")); };
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    snakeLadder().onSaved = nullptr;
    ASSERT_GT(snakeLadder().getDiceExperience(), 0);
    const std::string after = *engine::Files::readFile(save);
    ASSERT_NE(after, before);
    for (const std::string& bytes : killedAt) {
        EXPECT_TRUE(bytes == before || bytes == after) << bytes;
    }
}

// The fill comes from the profile and the bar's size from the server. A fill that no bar holds reads as an
// empty bar, where it gave dice up to the cap; and a bar sized at one coin, which a spin fills thousands of
// times over, gives all of those dice in one step, where it wrote the save once a bar.
TEST_F(SnakeLadder, ADamagedFillReadsEmptyAndBarsFilledManyTimesOverGiveTheirDiceAtOnce) {
    const std::string save = "snakeladderdata.plist";
    for (const char* fill : {"1e30", "1e40", "-500", "100", "12.5"}) {
        SCOPED_TRACE(fill);
        begin();
        engine::Plist::write(profile() + save,
                             engine::Plist::read(profile() + save)->set("snakeladder_diceexperience", fill));
        kill();
        begin();
        const float kept = std::string_view(fill) == "12.5" ? 12.5f : 0;
        EXPECT_FLOAT_EQ(snakeLadder().getDiceExperience(), kept);
        EXPECT_FLOAT_EQ(snakeLadder().addDiceExperience(10), 10);
        EXPECT_EQ(snakeLadder().getDiceNum(), 5);
        kill();
        engine::Plist::write(profile() + save,
                             engine::Plist::read(profile() + save)->set("snakeladder_dicenum", "5"));
    }

    begin();
    std::string gears = "1";
    for (std::size_t tier = 1; tier < snakeLadder().config().gears.size(); ++tier) {
        gears += ",1";
    }
    engine::Plist::write(
        profile() + SnakeLadderConfig::kFile,
        configuration().set("dicemaxnum", "2147483647").set("experiencegearhierarchical", gears));
    kill();
    begin();
    int writes = 0;
    snakeLadder().onSaved = [&writes] { ++writes; };
    const auto writesOf = [&writes](const std::function<void()>& gain) {
        writes = 0;
        gain();
        return writes;
    };
    const int ofOneBar = writesOf([&] { EXPECT_FLOAT_EQ(snakeLadder().addDiceExperience(100), 100); });
    ASSERT_GT(ofOneBar, 0);
    // Twenty million bars, then the billion that reach the cap: each gain writes the save no more often
    // than a single bar does.
    EXPECT_EQ(writesOf([&] { EXPECT_FLOAT_EQ(snakeLadder().addDiceExperience(2e9f), 2e9f); }), ofOneBar)
        << "the save was written bar by bar";
    EXPECT_EQ(snakeLadder().getDiceNum(), 40'000'007) << "two dice a bar";
    EXPECT_EQ(writesOf([&] { EXPECT_GT(snakeLadder().addDiceExperience(1e12f), 1e11f); }), ofOneBar)
        << "the save was written bar by bar";
    snakeLadder().onSaved = nullptr;
    EXPECT_EQ(snakeLadder().getDiceNum(), std::numeric_limits<int>::max()) << "up to the cap";
    EXPECT_FLOAT_EQ(snakeLadder().getDiceExperience(), 0);
    EXPECT_FLOAT_EQ(snakeLadder().addDiceExperience(40), 0) << "the cap is reached";
}

// What was bet and spun since the last dice comes from the profile: a count at the most it holds stays there
// as spins add to it, where it wrapped below none, and one below none reads as none.
TEST_F(SnakeLadder, DamagedCountsSinceTheLastDiceNeitherWrapNorGoBelowNone) {
    const std::string save = "snakeladderdata.plist";
    const struct {
        const char* coins;
        const char* spins;
        const char* coinsAfter;
        const char* spinsAfter;
    } cases[] = {
        {"9223372036854775807", "2147483647", "9223372036854775807", "2147483647"},
        {"9223372036854775806", "2147483646", "9223372036854775807", "2147483647"},
        {"-40", "-3", "5", "1"},
    };
    for (const auto& counts : cases) {
        SCOPED_TRACE(counts.coins);
        begin();
        engine::Plist::write(profile() + save, engine::Plist::read(profile() + save)
                                                   ->set("snakeladder_experiencefullcoinsum", counts.coins)
                                                   .set("snakeladder_experiencefullspinnum", counts.spins));
        kill();
        begin();
        snakeLadder().addExperienceFullCoinAndSpinNum(5, 1, false);
        const Json stored = *engine::Plist::read(profile() + save);
        EXPECT_EQ(stored["snakeladder_experiencefullcoinsum"].toString(), counts.coinsAfter);
        EXPECT_EQ(stored["snakeladder_experiencefullspinnum"].toString(), counts.spinsAfter);
        kill();
    }
}

TEST_F(SnakeLadder, ASpinEarnsDiceAndTheMachineWaitsForTheInvitation) {
    begin();
    snakeLadder().addDiceNum(2, false);
    snakeLadder().addDiceExperience(99.9f);
    quit();
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(find<SnakeLadderDiceExperienceNode>());

    startSpin(losingGrid());
    ASSERT_TRUE(waitFor<SnakeLadderGoToPlayLayer>());
    EXPECT_EQ(textOf("rollnum"), "9");
    EXPECT_FALSE(waitUntilIdle(2));
    ASSERT_TRUE(tapMember("close"));
    EXPECT_TRUE(waitUntilIdle());
}

// A tap on the dice bar opens the board, with the button's sound, only where the machine's own buttons act:
// during a spin it opens nothing and makes no sound.
TEST_F(SnakeLadder, TheBarOpensTheBoardWithItsSoundOnlyWhenTheMachinesButtonsAct) {
    begin();
    quit();
    ASSERT_TRUE(openMachine());
    auto* bar = find<SnakeLadderDiceExperienceNode>();
    ASSERT_TRUE(bar);
    engine::Audio& audio = engine::Audio::shared();
    for (const bool spinning : {true, false}) {
        SCOPED_TRACE(spinning ? "during a spin" : "between spins");
        if (spinning) {
            startSpin(losingGrid());
        }
        ASSERT_EQ(screen().ButtonIsCanClicked(), !spinning);
        audio.clearHistory();
        ASSERT_TRUE(tap(find<engine::MenuItem>({}, bar)));
        wait(0.5f);
        EXPECT_EQ(audio.timesPlayed("snakeladder_button.mp3"), spinning ? 0 : 1);
        EXPECT_EQ(find<SnakeLadderLayer>() != nullptr, !spinning);
        ASSERT_TRUE(waitUntilIdle());
    }
}

TEST_F(SnakeLadder, AnUnsoundConfigurationIsRefused) {
    begin();
    ASSERT_TRUE(SnakeLadderConfig::from(configuration()));
    const Json::Members faults{
        {"levellist", "meadow,../../x"},      {"levellist", "meadow,,shore"},
        {"levellist", "meadow,shore,meadow"}, {"experiencegearhierarchical", "5,5,0,5,5"},
        {"alllevelrewardcoins", "1,2"},       {"diceexperiencegivenum", "-2"}};
    for (const auto& [key, value] : faults) {
        EXPECT_FALSE(SnakeLadderConfig::from(configuration().set(key, value))) << value.dump();
    }
}

// The sample event's thresholds on the average total bet are 300,000, 1,500,000, 7,500,000 and 40,000,000.
TEST_F(SnakeLadder, TheBetTierCountsTheThresholdsThatTheAverageBetHasReached) {
    begin();
    const struct {
        std::int64_t averageBet;
        int tier;
    } cases[] = {{0, 0},         {299'999, 0},    {300'000, 1},    {1'499'999, 1},   {1'500'000, 2},
                 {7'500'000, 3}, {39'999'999, 3}, {40'000'000, 4}, {900'000'000, 4}, {-5, 0}};
    std::string cycle = snakeLadder().getRenewedId();
    for (const auto& row : cases) {
        engine::Settings::shared().setInt64(BetSelector::kAverageBetKey, row.averageBet);
        snakeLadder().parseDangWei();
        EXPECT_EQ(snakeLadder().getDangWei(), row.tier) << row.averageBet;
        EXPECT_NE(snakeLadder().getRenewedId(), std::exchange(cycle, snakeLadder().getRenewedId()))
            << "each tier begins a cycle of its own";
    }
    EXPECT_EQ(SnakeLadderConfig{}.tierFor(1'000'000), 0)
        << "without thresholds every bet plays the first tier";
}

TEST_F(SnakeLadder, ContentForANewerAppOffersTheUpdateAndAPlayerBelowTheLevelIsOfferedNothing) {
    begin();
    EXPECT_TRUE(dynamic_cast<SnakeLadderActivityLayer*>(addSnakeLadderActivityLayerORUpdateLayer(scene())));
    find<SnakeLadderActivityLayer>()->removeFromParent();
    setTime(snakeLadder().config().startTimeStamp);
    EXPECT_TRUE(snakeLadderIsOpen(true)) << "the first second of the run is in it";

    engine::Plist::write(profile() + SnakeLadderConfig::kFile, configuration().set("resourcesversion", "2"));
    kill();
    launch();
    wait(2);
    show();
    DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
    EXPECT_TRUE(snakeLadderIsOpen(false));
    EXPECT_FALSE(snakeLadderIsOpen(true));
    EXPECT_FALSE(addSnakeLadderLevelListLayer(scene()));
    EXPECT_TRUE(dynamic_cast<SnakeLadderUpdateLayer*>(addSnakeLadderActivityLayerORUpdateLayer(scene())));
    find<SnakeLadderUpdateLayer>()->removeFromParent();

    DataCenter::SharedDataCenter()->setCurrLevelIdx(4, true);
    EXPECT_FALSE(snakeLadderIsOpen(false));
    EXPECT_FALSE(addSnakeLadderActivityLayerORUpdateLayer(scene()));
}

TEST_F(SnakeLadder, TheBoardOpenedWithoutANameIsTheFirstUnlockedOneAndClearancesPassedOnTheWayCountAsSeen) {
    begin();
    const std::pair<const char*, BoardState> states[] = {{"meadow", BoardState::Cleared},
                                                         {"shore", BoardState::JustCleared},
                                                         {"summit", BoardState::Unlocked}};
    for (const auto& [board, state] : states) {
        snakeLadder().getLevelData(board)->setState(state);
    }
    addSnakeLadderLayer(scene(), "");
    wait(1);
    ASSERT_TRUE(find<SnakeLadderLayer>());
    EXPECT_EQ(find<SnakeLadderLayer>()->getLevelName(), "summit");
    EXPECT_EQ(snakeLadder().getLevelData("meadow")->state(), BoardState::Cleared);
    EXPECT_EQ(snakeLadder().getLevelData("shore")->state(), BoardState::Cleared);
    EXPECT_EQ(snakeLadder().getLevelData("summit")->state(), BoardState::Open);
}

TEST_F(SnakeLadder, AnEndedRunClosesAndANewRunStartsAfresh) {
    begin();
    // The sample server dates its event from the day it serves it.
    EXPECT_EQ(sectimeTostring(), "19 Days");
    snakeLadder().clearBoard("meadow");
    engine::Plist::write(profile() + SnakeLadderConfig::kFile,
                         configuration().set("endtime", "2025.01.16,12:00:00"));
    kill();
    begin();
    EXPECT_EQ(snakeLadder().pickCurrentBoard(), "meadow");

    setTime(snakeLadder().config().endTimeStamp - 3789);
    EXPECT_EQ(sectimeTostring(), "1:3:9");
    skipTime(3789);
    EXPECT_FALSE(snakeLadderIsOpen(false));
    removeSnakeLadderResources();
    EXPECT_FALSE(engine::Files::shared().exists(profile() + "SnakeLadder"));
    EXPECT_FALSE(engine::Files::isFile(SnakeLadderLevelData::pathOf("meadow")));
}

TEST_F(SnakeLadder, APieceClimbsInEvenHopsWithAStepSoundEachAndReportsOnceAfterTheLast) {
    begin();
    auto* piece = scene()->add<SnakeLadderChessMan>();
    ASSERT_NE(piece, nullptr);
    const float hop = SnakeLadderChessMan::hopSeconds();
    const float reach = snakeLadder().config().chessmanMovingSpeed * hop;
    engine::Audio& audio = engine::Audio::shared();
    struct Case {
        float length;
        SnakeLadderChessMan::Walk kind;
        int hops;
        const char* sound;
    };
    for (const Case& c :
         {Case{reach * 1.5f, SnakeLadderChessMan::Walk::Ladder, 2, "snakeladder_stepladder.mp3"},
          Case{reach * 0.5f, SnakeLadderChessMan::Walk::Snake, 1, "snakeladder_stepsnake.mp3"},
          Case{reach * 2.5f, SnakeLadderChessMan::Walk::Snake, 3, "snakeladder_stepsnake.mp3"}}) {
        SCOPED_TRACE(c.length);
        piece->setPosition({0, 0});
        audio.clearHistory();
        std::vector<int> heard;
        piece->moveToPos({c.length, 0}, c.kind, [&] { heard.push_back(audio.timesPlayed(c.sound)); });
        wait(hop * 0.99f);
        EXPECT_NEAR(piece->x(), c.hops > 1 ? c.length / c.hops : c.length, 1.0f) << "hops of equal length";
        wait(hop * (c.hops - 1) + 0.05f);
        EXPECT_FLOAT_EQ(piece->x(), c.length);
        EXPECT_THAT(heard, testing::ElementsAre(c.hops)) << "the board hears once, after every hop's sound";
    }

    audio.clearHistory();
    int landed = 0;
    piece->jumpToPos({0, 0}, [&] {
        EXPECT_EQ(audio.timesPlayed("xiaorenmove.mp3"), 1);
        ++landed;
    });
    wait(hop + 0.05f);
    EXPECT_EQ(piece->x(), 0);
    EXPECT_EQ(landed, 1);
}

// Drawn, a board shows every chest in its window clear of the snakes and ladders, and each snake and ladder
// whole or not at all where its window opens and where the piece's climb has scrolled it to the top rows:
// none is cut by the window's edge. The scene is drawn whole, without the snakes and ladders, and without the
// chests too, so that what each of them draws is told apart.
TEST_F(SnakeLadder, EachBoardShowsItsChestsClearAndItsSnakesAndLaddersWhole) {
    begin();
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const auto seen = [](engine::Color one, engine::Color other) {
        constexpr int kSeenDifference = 24;
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) >
               kSeenDifference;
    };
    for (const std::string board : {"meadow", "shore", "summit"}) {
        for (const bool top : {false, true}) {
            SCOPED_TRACE(board + (top ? " at the top" : " where it opens"));
            show();
            openAt(board, {0, 1});
            auto* map = find<engine::TiledMap>();
            ASSERT_NE(map, nullptr);
            if (top) {
                const int rows = map->rows();
                show();
                openAt(board, {rows - 1, 1});
                map = find<engine::TiledMap>();
            }
            wait(2); // the window scrolls to the piece's row
            std::vector<engine::Node*> chests, pieces;
            for (engine::Sprite* sprite : findAll<engine::Sprite>({}, map)) {
                const std::string& picture = sprite->pictureName();
                if (picture == "image/snakeladder_suijijiang.png") {
                    chests.push_back(sprite);
                } else if (picture.starts_with("image/snakeladder_she_") ||
                           picture == "image/snakeladder_tizixia.png") {
                    pieces.push_back(sprite);
                }
            }
            ASSERT_FALSE(chests.empty() || pieces.empty()) << describe();
            const engine::Image shown = drawScene(*surface);
            for (engine::Node* piece : pieces) {
                piece->setVisible(false);
            }
            const engine::Image bare = drawScene(*surface);
            for (engine::Node* chest : chests) {
                chest->setVisible(false);
            }
            const engine::Image empty = drawScene(*surface);
            const engine::Rect window = find<engine::ScrollView>()->worldBounds();
            const int height = shown.height();
            const int firstRow = height - static_cast<int>(std::lround(window.maxY()));
            const int lastRow = height - static_cast<int>(std::lround(window.minY())) - 1;
            int hidden = 0;
            int onTheEdge = 0;
            for (int row = firstRow; row <= lastRow; ++row) {
                for (int column = static_cast<int>(window.minX()); column < static_cast<int>(window.maxX());
                     ++column) {
                    const bool drawn = seen(shown.pixel(column, row), bare.pixel(column, row));
                    hidden += drawn && seen(bare.pixel(column, row), empty.pixel(column, row)) ? 1 : 0;
                    onTheEdge += drawn && (row <= firstRow + 1 || row >= lastRow - 1) ? 1 : 0;
                }
            }
            EXPECT_EQ(hidden, 0) << "pixels of a chest under a snake or a ladder";
            EXPECT_EQ(onTheEdge, 0) << "pixels of a snake or a ladder on the window's top or foot";
        }
    }
}

} // namespace

TEST(SnakeLadderBoardRow, CentresTheOpenBoardWhereTheRowAllowsIt) {
    // Three boards 240 wide with a space of 20 stand at 140, 400 and 660 in a row 800 wide.
    const struct {
        float view, focus, offset;
    } cases[] = {
        {600, 400, -100}, // the second board in the middle
        {600, 0, 0},      // no open board: the row's left end
        {600, 140, 0},    // the first board cannot come further right than the left edge
        {600, 660, -200}, // nor the last further left than the row's end
        {1000, 140, 0},   // a wider view whose middle lies right of the open board keeps the left end
        {1200, 660, 400}, // and one whose middle lies left of it puts the row against its right edge
    };
    for (const auto& row : cases) {
        EXPECT_EQ(SnakeLadderLevelListLayer::rowOffset(row.view, 800, row.focus), row.offset)
            << row.view << " " << row.focus;
    }
}
