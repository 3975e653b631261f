/*
 * Launches the game, loads the quest and opens its map, then checks what a player sees there:
 * tiles, coins, balances, the player's marker, and where things stand on windows of several
 * shapes. The fixture brings the map on screen; the tests then find nodes by type or name and tap,
 * drag, measure or compare drawn pixels. Quest and player data live in shared singletons, so tests
 * that need progress make it through the quest manager, without playing a machine. The map is then
 * switched to again to show the new state, except where a test checks that the map on screen
 * changes by itself.
 */
#include "dialogs/CustomScrollViewLayer.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "lobby/NormalLevelLayer.h"
#include "quests/ActivityManager.h"
#include "quests/QuestCollectCoin.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestMapLayer.h"
#include "quests/QuestMapUI.h"
#include "quests/QuestRewardCoin.h"
#include "state/DataCenter.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pixels.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"

using engine::Json;

namespace {

class QuestMap : public GameTest {
public:
    // Shorthands for the singletons. Each call asks getInstance anew, so no pointer is held over
    // from one launch to the next.
    static QuestDataManager& quest() { return *QuestDataManager::getInstance(); }
    static ActivityManager& store() { return *ActivityManager::getInstance(); }

    /// Launches with an empty lobby; `edit` may change the stored quest before it loads.
    void begin(const std::function<void(Json&)>& edit = {}) {
        // The lobby and the machine become empty scenes, so that a switch to either can be told
        // from the scene's id alone, without building the real one.
        launch();
        for (const eSceneId id : {eSceneId::Lobby, eSceneId::Machine}) {
            SceneManage::registerScene(id, [] { return engine::create<engine::Scene>(); });
        }
        // The default of -1 tells a missing value from a stored 0, so the wait ends only once the
        // setting has been written.
        ASSERT_TRUE(waitUntil([] { return engine::Settings::shared().getInt("FirstQuest", -1) >= 0; }));
        if (edit) {
            // The stored text is parsed, edited and written back whole. This must come before the
            // first initQuestData below, or the quest could load from the unedited document.
            Json document =
                Json::parse(store().getTableInfo(ActivityManager::kInfoTable, "FirstQuest")).value();
            edit(document);
            store().updateDatabase(ActivityManager::kInfoTable, "FirstQuest", document.dump());
        }
        // Loading is asked for again at each poll, because the tables and archives may not be in
        // yet at the first call.
        ASSERT_TRUE(waitUntil([] {
            quest().initQuestData();
            return quest().isLoaded();
        }));
        SceneManage::switchThroughTransition(eSceneId::QuestMap);
        // The layer can already be found while the change of scene is running, so both conditions
        // are needed before a test taps or measures anything.
        ASSERT_TRUE(
            waitUntil([this] { return find<QuestMapLayer>() && !engine::director().isChangingScene(); }));
    }
};

// The map is drawn while the scene change fades it in, before it enters: its bar shows the player's own
// balances from the first frame, never the layout's zeros, and its trail its tiles and coins.
TEST_F(QuestMap, ItsBarAndTilesShowBeforeTheMapEnters) {
    begin();
    DataCenter& data = *DataCenter::SharedDataCenter();
    data.addTotalCoinNum("1234567");
    data.addTotalDiamondNum(25);
    // This second map is never added to a scene, so it never enters: whatever it shows was set
    // while it was created. The balances were raised after the map on screen was built, so they
    // can only have been read now. The RefPtr keeps it alive, as no parent owns it.
    const engine::RefPtr<QuestMapUI> fresh = QuestMapUI::createQuestMapUI();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(textOf("coin_num_font", fresh.get()), DataCenter::changeNumToString(data.getTotalCoinNum()));
    EXPECT_EQ(textOf("diamond_num_font", fresh.get()),
              DataCenter::changeNumToString(data.getTotalDiamondNum()));
    // The search starts at the detached map. The one without a root, two lines down, covers the
    // running scene, where a map that built its tiles twice would give 8.
    EXPECT_EQ(findAll<NormalLevelLayer>({}, fresh.get()).size(), 4u);
    EXPECT_EQ(findAll<QuestRewardCoin>({}, fresh.get()).size(), 4u);
    EXPECT_EQ(findAll<NormalLevelLayer>().size(), 4u) << "the map on screen built its tiles once";
}

// Tiles and coins are counted apart: of four levels, the one whose machine is unknown loses its
// tile, which leaves 3, while its coin stays among the 4 on the trail.
TEST_F(QuestMap, ALevelOnAnUnknownMachineHasNoTileButKeepsItsCoin) {
    begin([](Json& document) {
        // All three difficulties are edited, so the test holds whichever of them the quest opens
        // at.
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            Json levels = document[difficulty]["levelInfo"];
            Json::Array items = levels.items();
            items[1].set("levelName", "Atlantis");
            // The changed list is put back into its difficulty inside the document, which begin
            // then stores.
            document.find(difficulty)->set("levelInfo", Json::array(items));
        }
    });
    EXPECT_EQ(findAll<NormalLevelLayer>().size(), 3u);
    EXPECT_EQ(findAll<QuestRewardCoin>().size(), 4u);
}

// Follows the first level from being played to waiting for its reward, and tries a tap at the two
// moments when the map must ignore it: on a level further on, and while the completion plays.
TEST_F(QuestMap, OnlyTheCurrentLevelOpensAndAFinishedOneWaitsForItsReward) {
    begin();
    EXPECT_EQ(textOf("diamond_num_font"),
              DataCenter::changeNumToString(DataCenter::SharedDataCenter()->getTotalDiamondNum()))
        << "the bar shows the gems that the store sells";
    const std::vector<NormalLevelLayer*> tiles = findAll<NormalLevelLayer>();
    ASSERT_EQ(tiles.size(), 4u);
    // A tile knows its level by an index that getCsvNameByTag turns into a machine name, so tiles
    // are matched by name and not by their order. The level asked for must have a tile, because
    // the result of the search is dereferenced at once.
    const auto tileOf = [&](const Quest_Info& level) {
        return *std::ranges::find_if(tiles, [&](NormalLevelLayer* tile) {
            return DataCenter::SharedDataCenter()->getCsvNameByTag(tile->getLevelIdex(), true, 5) ==
                   level.levelName;
        });
    };
    // Index 1 is the second level, one ahead of the current level at index 0.
    tap(tileOf(quest().getQuestInfo()[1]));
    wait(1);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::QuestMap) << "a later level stays locked";

    // Tasks count only on the machine of the current level, so its name is set before any spin is
    // reported. The 100 spins are more than the task needs, and the count stops at the need.
    DataCenter::SharedDataCenter()->setCurrLevelCsvName(quest().currentLevel()->levelName);
    quest().updateTaskInfo("Spin", 100);
    // setCurrQuestID is left out here on purpose: the level is still Current when the map opens,
    // and it is the map that moves it on to RewardWaiting, as the last check shows.
    SceneManage::switchThroughTransition(eSceneId::QuestMap);
    // Just after the switch is asked for, the old map may still be found with no change running
    // yet. The short wait keeps the condition below from being met by that old map.
    wait(0.3f);
    ASSERT_TRUE(waitUntil([this] { return find<QuestMapLayer>() && !engine::director().isChangingScene(); }));
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::Current));
    // The tap comes 1.2 seconds after the map is ready, while the completion is still playing. The
    // 1.5 seconds after it let the completion end and the status change.
    wait(1.2f);
    const std::vector<NormalLevelLayer*> again = findAll<NormalLevelLayer>();
    tap(again.front());
    wait(0.2f);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::QuestMap) << "no tap while the completion plays";
    wait(1.5f);
    EXPECT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::RewardWaiting));
}

// With the first level finished and collected, the second is current and its machine is not on the
// device: the first tap on its tile fetches the archive and stays on the map, the second opens the
// machine.
TEST_F(QuestMap, TheCurrentLevelsMachineIsDownloadedFromTheMapAndThenOpened) {
    begin([](Json&) {});
    DataCenter::SharedDataCenter()->setCurrLevelCsvName(quest().currentLevel()->levelName);
    quest().updateTaskInfo("Spin", 100);
    // The order matters: the first setCurrQuestID turns the met level into one that waits for its
    // reward, collectReward takes that reward, and the second setCurrQuestID moves on to the next
    // level.
    quest().setCurrQuestID();
    quest().collectReward();
    quest().setCurrQuestID();
    SceneManage::switchThroughTransition(eSceneId::QuestMap);
    wait(0.3f);
    ASSERT_TRUE(waitUntil([this] { return find<QuestMapLayer>() && !engine::director().isChangingScene(); }));

    const std::string key = quest().currentLevel()->levelName;
    // The tile is looked up again for each use, so no pointer to it is held across the two seconds
    // of the download.
    const auto tile = [&] {
        for (NormalLevelLayer* found : findAll<NormalLevelLayer>()) {
            if (DataCenter::SharedDataCenter()->getCsvNameByTag(found->getLevelIdex(), true, 5) == key) {
                return found;
            }
        }
        return static_cast<NormalLevelLayer*>(nullptr);
    };
    ASSERT_TRUE(tile());
    tap(tile());
    wait(2);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::QuestMap) << "it downloads first";
    const std::vector<standin::Request> fetched = server().requests();
    // The archive is known by the machine's name in the request's path and by its .zip ending, so
    // other requests do not count.
    EXPECT_TRUE(std::ranges::any_of(fetched, [&](const standin::Request& request) {
        return request.path.find(key) != std::string::npos && request.path.ends_with(".zip");
    })) << "its archive was fetched";
    tap(tile());
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Machine; }, 10))
        << "and then opens";
    EXPECT_EQ(DataCenter::SharedDataCenter()->getCurrLevelStrName(), key);
}

TEST_F(QuestMap, ScrolledToItsEndTheMapShowsTheGrandPrizeWhole) {
    begin();
    auto* view = find<CustomScrollViewLayer>();
    ASSERT_TRUE(view);
    const engine::Rect shown = view->scrollViewRect();
    // Each drag runs from right to left over nearly the whole view, keeping 20 units inside either
    // edge so that it starts and ends on the map. Six of them are meant to pass the end, where the
    // map has to stop.
    for (int drags = 0; drags < 6; ++drags) {
        drag({shown.maxX() - 20, shown.center().y}, {shown.minX() + 20, shown.center().y});
    }
    // The map is measured only after it has had time to come to rest.
    wait(2);
    const engine::Label* prize = findLabel("GRAND PRIZE");
    ASSERT_TRUE(prize);
    const engine::Rect label = prize->worldBounds();
    EXPECT_LE(label.maxX(), shown.maxX()) << "the map's end stops at the edge of its view";
    EXPECT_GE(label.minX(), shown.minX());
}

// On a window wider than the design's, as a 21:9 phone's, the bar and the ground around the map reach both
// sides of the window, as the map itself does.
TEST_F(QuestMap, OnAWiderWindowItReachesBothSides) {
    // The window's size is read at launch, so it is set before begin.
    options.window = {2560, 1080};
    begin();
    // Guards the test itself: scaled to a height of 768, a 2560 by 1080 window is about 1820 wide.
    // Were the visible width no more than the design's, the check below would prove nothing.
    ASSERT_GT(engine::visibleSize().width, 1800);
    expectNoRowLeftBare();
}

// The bar's buttons on the right, the piggy bank and the options, keep their place from the window's right
// edge on a window wider than the design's, as the back button keeps its place from the left: they stood
// where the design's width ended, short of the edge.
TEST_F(QuestMap, OnAWiderWindowTheBarsRightButtonsStandAtItsRightEdge) {
    // The back button's gap is measured from the left edge, the other two from the right edge, so
    // equal gaps on both windows mean that each button follows its own side.
    struct Gaps {
        float width, back, piggy, menu;
    };
    std::vector<Gaps> seen;
    // The game is launched once for each window. The first, at the design's size, gives the gaps
    // that the second is compared with.
    for (const engine::Size window : {engine::Size{1370, 768}, engine::Size{2560, 1080}}) {
        options.window = window;
        begin();
        const engine::Node* back = find("back");
        const engine::Node* piggy = find("piggy");
        const engine::Node* menu = find("options");
        ASSERT_TRUE(back && piggy && menu);
        const float right = engine::visibleSize().width;
        seen.push_back({right, back->worldBounds().minX(), right - piggy->worldBounds().maxX(),
                        right - menu->worldBounds().maxX()});
        // The gaps are stored as plain numbers before the game quits, since the nodes do not
        // outlive it.
        quit();
    }
    ASSERT_GT(seen[1].width, 1800);
    EXPECT_NEAR(seen[1].back, seen[0].back, 1);
    EXPECT_NEAR(seen[1].piggy, seen[0].piggy, 1) << "the piggy bank";
    EXPECT_NEAR(seen[1].menu, seen[0].menu, 1) << "the options";
}

// The bar's level star stands clear of the gems' well beside it, at the design's width and on a 4:3 window,
// which shrinks the bar: its points touched the well.
TEST_F(QuestMap, TheLevelStarStandsClearOfTheGemsWell) {
    for (const engine::Size window : {engine::Size{1370, 768}, engine::Size{1024, 768}}) {
        options.window = window;
        begin();
        const engine::Node* gems = find("diamond_num_font");
        const engine::Node* level = find("lab_level");
        ASSERT_TRUE(gems && level && gems->parent() && level->parent());
        // The well is the first child of the node that holds the gems' number. The star is
        // measured by the parent of its label, because the label alone is narrower than the star
        // around it.
        const engine::Node* well = gems->parent()->children().front().get();
        const float gap = level->parent()->worldBounds().minX() - well->worldBounds().maxX();
        EXPECT_GE(gap, 6) << window.width << "x" << window.height;
        quit();
    }
}

// A player further along the trail finds the map opened on the level being played, not at its start.
TEST_F(QuestMap, ItOpensCentredOnTheCurrentLevel) {
    begin();
    for (int level = 0; level < 3; ++level) {
        DataCenter::SharedDataCenter()->setCurrLevelCsvName(quest().currentLevel()->levelName);
        // The list covers the tasks of whichever level is current: a name that the level does not
        // have counts nothing, and a count past the need stops there. One loop therefore finishes
        // any of the first three levels.
        for (const char* task : {"Spin", "WinTimes", "WinCoin", "SYMBOL_WILD", "BigWin", "FreeSpinTimes"}) {
            quest().updateTaskInfo(task, 1'000'000'000);
        }
        quest().setCurrQuestID();
        quest().collectReward();
        quest().setCurrQuestID();
    }
    // Levels count from 0, so index 3 is the last of the four, the furthest from the map's start.
    ASSERT_EQ(quest().getQuestIndex(), 3);
    SceneManage::switchThroughTransition(eSceneId::QuestMap);
    wait(0.3f);
    ASSERT_TRUE(waitUntil([this] { return find<QuestMapLayer>() && !engine::director().isChangingScene(); }));
    const QuestMapLayer* map = find<QuestMapLayer>();
    const float window = engine::director().visibleSize().width;
    ASSERT_GT(map->width(), window) << "a map that fits the window needs no centring";
    // A map at its start has x at 0, and moving it left to show later levels makes x negative.
    EXPECT_LT(map->x(), 0) << "the map was moved to bring the current level into view";
    const std::string key = quest().currentLevel()->levelName;
    for (const NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
        if (DataCenter::SharedDataCenter()->getCsvNameByTag(tile->getLevelIdex(), true, 5) == key) {
            const float x = tile->worldPosition().x;
            EXPECT_GT(x, 0);
            EXPECT_LT(x, window) << "the current level's tile is on screen";
        }
    }
}

// A collected level's coin stands spent and whole over its board's corner: faded, the corner showed through
// it, as though the coin hung behind the board.
TEST_F(QuestMap, ACollectedLevelsCoinStandsWholeOverItsBoardsCorner) {
    begin();
    DataCenter::SharedDataCenter()->setCurrLevelCsvName(quest().currentLevel()->levelName);
    for (const char* task : {"Spin", "WinTimes", "WinCoin", "SYMBOL_WILD", "BigWin", "FreeSpinTimes"}) {
        quest().updateTaskInfo(task, 1'000'000'000);
    }
    quest().setCurrQuestID();
    quest().collectReward();
    quest().setCurrQuestID();
    ASSERT_EQ(quest().getLevelStatusByID(0), static_cast<int>(QuestLevelStatus::Collected));
    SceneManage::switchThroughTransition(eSceneId::QuestMap);
    wait(0.3f);
    ASSERT_TRUE(waitUntil([this] { return find<QuestMapLayer>() && !engine::director().isChangingScene(); }));
    wait(1);
    // Without a surface to draw on there are no pixels to compare, so the test is skipped rather
    // than failed.
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    engine::Node* board = find("Level_0")->children().front().get();
    const engine::Rect coin = find("coin_0")->children().front()->worldBounds();
    const engine::Rect card = board->worldBounds();
    ASSERT_TRUE(coin.intersects(card)) << "the coin stands on the board's corner";
    // The scene is drawn twice, with the board and without it, and nothing else is changed
    // between. A pixel of the coin that differs between the two images is one where the board
    // shows through.
    const engine::Image withBoard = drawScene(*surface);
    board->setVisible(false);
    const engine::Image withoutBoard = drawScene(*surface);
    board->setVisible(true);
    // Within the coin's face, where it overlaps the board, the board must not show.
    const engine::Vec2 middle = coin.center();
    // A radius of 0.4 of the shorter side keeps to the inner four fifths of the coin, away from
    // its edge, where smoothing may blend in what lies behind. A coin 100 wide is compared within
    // 40 of its middle.
    const float radius = 0.4f * std::min(coin.size.width, coin.size.height);
    int overlap = 0, differing = 0;
    for (int y = static_cast<int>(middle.y - radius); y <= static_cast<int>(middle.y + radius); ++y) {
        for (int x = static_cast<int>(middle.x - radius); x <= static_cast<int>(middle.x + radius); ++x) {
            const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
            if (point.distanceTo(middle) > radius || !card.contains(point)) {
                continue;
            }
            ++overlap;
            // Scene coordinates rise from the bottom while the image's rows run from the top: in
            // an image 768 high, y 0 is row 767.
            const int row = withBoard.height() - 1 - y;
            differing += withBoard.pixel(x, row) != withoutBoard.pixel(x, row) ? 1 : 0;
        }
    }
    // With no overlap the count of differing pixels would be 0 as well, so enough compared pixels
    // are required first.
    ASSERT_GT(overlap, 50);
    EXPECT_EQ(differing, 0) << "of " << overlap << " pixels of the coin over the board";
}

// The level that a collected reward opens looks as the level being played does when the map opens on it: its
// lock goes, and the player's marker bobs over it beside its PLAY.
TEST_F(QuestMap, TheLevelThatOpensWearsTheMarkerOfTheLevelToPlay) {
    begin();
    const auto tileOf = [this](int index) {
        const std::string key = quest().getQuestInfo()[static_cast<std::size_t>(index)].levelName;
        for (NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
            if (DataCenter::SharedDataCenter()->getCsvNameByTag(tile->getLevelIdex(), true, 5) == key) {
                return tile;
            }
        }
        return static_cast<NormalLevelLayer*>(nullptr);
    };
    NormalLevelLayer* current = tileOf(0);
    NormalLevelLayer* next = tileOf(1);
    ASSERT_TRUE(current && next);
    wait(1.5f);
    // The marker is found once and checked again after the unlock. The scene is not switched in
    // between, so the change must happen on the map already on screen.
    const engine::Node* marker = find("quest_marker", next);
    ASSERT_TRUE(marker);
    ASSERT_TRUE(find("quest_marker", current)->isShown()) << "the level being played";
    EXPECT_FALSE(marker->isShown()) << "a later level";

    DataCenter::SharedDataCenter()->setCurrLevelCsvName(quest().currentLevel()->levelName);
    quest().updateTaskInfo("Spin", 100);
    quest().setCurrQuestID();
    quest().collectReward();
    quest().setCurrQuestID();
    ASSERT_EQ(quest().getQuestIndex(), 1);
    // The quest has already moved on to index 1, but the map is told by this message. It is posted
    // last, so that whoever hears it finds the new level current.
    engine::post(QuestCollectCoin::kMsgLevelUnlocked);
    wait(2);
    EXPECT_TRUE(marker->isShown()) << "the level opened by the reward";
    EXPECT_FALSE(find("locked_stop_padlock", next)->isShown());
}

} // namespace
