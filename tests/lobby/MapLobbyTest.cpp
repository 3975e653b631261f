/*
 * Tests the lobby's paged map of machine tiles, set straight into a scene rather than reached
 * through the lobby. The fixture creates a new map for each test and steps once, and the tests
 * then drag it, post a message to it, press its arrows or replace it with another. What they
 * compare lies partly outside the map: the tile catalogue of ScrollViewCenter, the map type in
 * DataCenter and the scene that SceneManage is asked for. Settings that a map should start under
 * have to be in place before it is created.
 */
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "lobby/LobbyMessages.h"
#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/list/ScrollViewCenter.h"
#include "lobby/map/MainMenuSceneScrollLayer.h"
#include "lobby/map/XJScrollViewLayer.h"
#include "machine/wins/StarLayer.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "tests/support/GameTest.h"
#include "util/AppKeys.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

namespace {

class MapLobbyTest : public GameTest {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests use the map without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(start());
        wait(1);
        show();
        m_map = XJScrollViewLayer::createWithPages();
        ASSERT_TRUE(m_map);
        scene()->addChild(m_map);
        step();
    }
    static int catalogueSize() { return static_cast<int>(ScrollViewCenter::getInstance()->tiles().size()); }

    // Does not keep the map alive. A test that removes the map assigns a new one before it uses
    // this again.
    engine::WeakPtr<XJScrollViewLayer> m_map;
};

// Positions count from 1, and the catalogue's size is itself the last one. With 20 tiles, -1 gives
// 19, 0 gives 20 and 21 gives 1. The last case, 1 - 40 = -39, lies two rounds back, so adding the
// size once would not bring it into range.
TEST_F(MapLobbyTest, PositionsRunRoundTheCatalogueBothWays) {
    const int size = catalogueSize();
    ASSERT_GT(size, 12);
    const int cases[][2] = {{-1, size - 1}, {0, size}, {size, size}, {size + 1, 1}, {1 - 2 * size, 1}};
    for (const auto& [position, expected] : cases) {
        EXPECT_EQ(MainMenuSceneScrollLayer::normalLevel(position), expected) << position;
    }
}

TEST_F(MapLobbyTest, TwoPagesShowTwelveTilesAndAPageThatLeavesJumpsRound) {
    MainMenuSceneScrollLayer& first = *m_map->page(0);
    MainMenuSceneScrollLayer& second = *m_map->page(1);
    EXPECT_EQ(first.getFirstLevel(), 1);
    EXPECT_EQ(second.getFirstLevel(), 1 + MainMenuSceneScrollLayer::kShown);
    // Position 1 is index 0 of the catalogue. Comparing pointers shows that the page holds the
    // catalogue's own tile, not a copy.
    EXPECT_EQ(first.tileAt(0), ScrollViewCenter::getInstance()->tiles()[0].get());

    // A drag to the right brings the second page round before the first, twelve places earlier. Below the
    // tiles, the carousel takes no part.
    const float width = first.width();
    // The finger goes 300 to the right and the page 600. With six tiles to a page, the second page
    // then starts at 1 + 6 - 12 = -5, which in a catalogue of 30 comes round to 25.
    drag({200, 150}, {500, 150}, 0.5f);
    EXPECT_FLOAT_EQ(first.x(), 600) << "twice the finger's way";
    EXPECT_EQ(first.getFirstLevel(), 1) << "it stays until its turn";
    EXPECT_FLOAT_EQ(second.x(), first.x() - width);
    EXPECT_EQ(second.getFirstLevel(), MainMenuSceneScrollLayer::normalLevel(
                                          1 + MainMenuSceneScrollLayer::kShown - XJScrollViewLayer::kJump));

    // Read before another frame runs, so that the single step below accounts for exactly one
    // multiplication by the friction.
    const float speed = m_map->speed().x;
    step();
    EXPECT_NEAR(m_map->speed().x, speed * XJScrollViewLayer::kFriction, 0.01f);
}

TEST_F(MapLobbyTest, AMachinesStarsOpenOnceOverThePages) {
    // The container answers; its pages leave it to it.
    engine::post(LobbyMessage::kOpenStarLayer, 1);
    // No step runs after the post, so the layer has to open within it. A page that answered as
    // well would raise the count above one.
    EXPECT_EQ(findAll<StarLayer>().size(), 1u);
}

TEST_F(MapLobbyTest, TheLastAppNotInstalledKeepsItsPromotionTileAndPlaysItOn) {
    const DownloadCsvInfoTag& record = CsvUtil::sharedCsvUtil()->getPromotionInfo();
    ASSERT_GE(record.urlSchemes.size(), 2u);
    // Starts at 1, which leaves the app at index 0 as the one not installed; that is the index
    // expected below.
    for (std::size_t app = 1; app < record.urlSchemes.size(); ++app) {
        platform.installedApps.insert(record.urlSchemes[app]);
    }
    engine::Settings::shared().setInt64(kFirstInstallTimeKey,
                                        DataCenter::getCurrSystemTime() - 3 * TimeUtil::kSecondsPerDay);
    DataCenter::SharedDataCenter()->setCurrLevelIdx(20, false);
    // The map from SetUp was created before the apps, the install time and the level were set, so
    // a new one is created under them.
    m_map->removeFromParent();
    m_map = XJScrollViewLayer::createWithPages();
    scene()->addChild(m_map);
    step();
    // Searches the catalogue anew on each call, so the later comparison would notice a tile that
    // had been replaced.
    const auto promotion = [] {
        for (const auto& tile : ScrollViewCenter::getInstance()->tiles()) {
            if (tile->getLevelIdex() == TileId::kPromotion) {
                return tile.get();
            }
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<NormalLevelLayer*>(nullptr);
    };
    NormalLevelLayer* shown = promotion();
    ASSERT_TRUE(shown);
    EXPECT_EQ(CsvUtil::sharedCsvUtil()->getPromotionInfo().currentIndex, 0);

    // Nothing plays yet, so the timeline found after the change was started by the change.
    EXPECT_EQ(shown->runningTimeline(), "");
    m_map->changePromPic();
    EXPECT_EQ(promotion(), shown) << "the tile stays";
    EXPECT_EQ(shown->runningTimeline(), "Default Timeline");
}

TEST_F(MapLobbyTest, ThePagesAreFoundWhereTheyWereLeft) {
    drag({700, 150}, {500, 150}, 0.3f);
    // Lets the pages come to rest, since the speed left by a drag would still move them after
    // their place is read.
    wait(2);
    const float x = m_map->page(0)->x();
    const int first = m_map->page(0)->getFirstLevel();
    m_map->removeFromParent();
    step();
    m_map = XJScrollViewLayer::createWithPages();
    scene()->addChild(m_map);
    step();
    EXPECT_FLOAT_EQ(m_map->page(0)->x(), x);
    EXPECT_EQ(m_map->page(0)->getFirstLevel(), first);
}

// The arrows step through the maps, the lobby's worlds that hold machines, and stop at either end; every
// press rebuilds the lobby, at an end on the same map.
TEST_F(MapLobbyTest, TheArrowsStepThroughTheMapsAndEveryPressRebuildsTheLobby) {
    DataCenter& data = *DataCenter::SharedDataCenter();
    MainMenuSceneScrollLayer& page = *m_map->page(0);
    const int last = lobby::worldCount() - 1;
    // With fewer than two maps, the step from 0 to 1 would have nowhere to go.
    ASSERT_GE(last, 1);
    ASSERT_LT(last, MainMenuSceneScrollLayer::kMapTypes);
    // With four maps, last is 3: next leads from 0 to 1 and stays at 3, and before leads from 3 to
    // 2 and stays at 0.
    const struct {
        int from;
        void (MainMenuSceneScrollLayer::*press)();
        int to;
    } cases[] = {
        {0, &MainMenuSceneScrollLayer::transferNextLayerButton, 1},
        {last, &MainMenuSceneScrollLayer::transferNextLayerButton, last},
        {last, &MainMenuSceneScrollLayer::transferBeforeLayerButton, last - 1},
        {0, &MainMenuSceneScrollLayer::transferBeforeLayerButton, 0},
    };
    for (const auto& [from, press, to] : cases) {
        data.setMapLayerType(from);
        // Cleared before each press, or the lobby asked for by the previous case would satisfy the
        // check even if this press asked for nothing.
        SceneManage::SetGoSceneId(eSceneId::None);
        (page.*press)();
        EXPECT_EQ(data.getMapLayerType(), to) << "from map " << from;
        EXPECT_EQ(SceneManage::GetGoSceneId(), eSceneId::Lobby) << "from map " << from;
    }
}

} // namespace
