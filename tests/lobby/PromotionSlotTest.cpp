/*
 * Tests the lobby's slot that promotes other apps: when it appears, how far it moves the columns,
 * how it changes apps and what a tap on it opens. Each test sets its conditions first and then
 * enters the lobby again through reenterAt, so that the lobby is built under them. The app on show
 * is read from the shared promotion record, and the room made for it from the position of the
 * first column.
 */
#include "lobby/list/PromotionSlot.h"
#include "dialogs/CustomerLayer.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "lobby/MainMenuScene.h"
#include "lobby/list/MainMenuLabelScrollLayer.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "tests/support/GameTest.h"
#include "util/AppKeys.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

namespace {

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

class PromotionSlotTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        const DownloadCsvInfoTag& record = CsvUtil::sharedCsvUtil()->getPromotionInfo();
        ASSERT_EQ(record.flag, 1) << "the pack promotes other apps";
        // With a single app the index could not change, and the test of the turns would fail for
        // want of a second one.
        ASSERT_GE(record.ccbNames.size(), 2u);
    }
    /// The lobby again, for a player who installed the game days ago.
    bool reenterAt(int level) {
        engine::Settings::shared().setInt64(kFirstInstallTimeKey,
                                            DataCenter::getCurrSystemTime() - 3 * TimeUtil::kSecondsPerDay);
        state().setCurrLevelIdx(level, false);
        SceneManage::switchThroughTransition(eSceneId::Lobby);
        // Waits for the transition to end as well as for the scene to exist; the result is false
        // if that never happens in time.
        return waitUntil([] { return MainMenuScene::Instance() && !engine::director().isChangingScene(); });
    }
    // Null while the slot is empty. The node around it has to exist even then, as it is used
    // unchecked.
    engine::Node* tile() { return find("Prom_Node")->child(PromotionSlot::kContentTag); }
};

TEST_F(PromotionSlotTest, ShowsTheAppsInTurnAndMakesRoomForThem) {
    ASSERT_TRUE(reenterAt(8));
    EXPECT_FALSE(tile()) << "not below the ninth level";
    // Measured while the slot is empty, as the base for both later checks. A column at 100 with a
    // tile 200 wide has to move to 300 plus the gap.
    const float firstColumn = find<MainMenuLabelScrollLayer>()->getNodeUIPosByID(0).x;

    ASSERT_TRUE(reenterAt(20));
    wait(1);
    ASSERT_TRUE(tile());
    const float width = tile()->width();
    EXPECT_NEAR(find<MainMenuLabelScrollLayer>()->getNodeUIPosByID(0).x,
                firstColumn + width + PromotionSlot::kGap, 1);
    const int shown = CsvUtil::sharedCsvUtil()->getPromotionInfo().currentIndex;
    // Just past one interval, so the app has changed. Had the change moved the columns again, they
    // would stand a second width and gap further on.
    wait(PromotionSlot::kInterval + 0.5f);
    EXPECT_NE(CsvUtil::sharedCsvUtil()->getPromotionInfo().currentIndex, shown);
    EXPECT_NEAR(find<MainMenuLabelScrollLayer>()->getNodeUIPosByID(0).x,
                firstColumn + width + PromotionSlot::kGap, 1)
        << "the columns move once";

    // The lobby's greetings come first.
    for (CustomerLayer* popup : findAll<CustomerLayer>()) {
        popup->remove();
    }
    ASSERT_TRUE(tapMember("Prom"));
    EXPECT_EQ(platform.count("openPromotedApp"), 1);
}

TEST_F(PromotionSlotTest, OnANarrowWindowARunsFirstLobbyStartsPastTheSlot) {
    ASSERT_TRUE(reenterAt(20));
    wait(1);
    ASSERT_TRUE(find("Prom")->isVisible());
    for (const auto& [width, startsPast] : {std::pair{1024.0f, true}, {1370.0f, false}}) {
        // The window is set before each restart. The level and install time are not set again, so
        // the slot shows only if they outlast the restart.
        options.window = {width, 768};
        ASSERT_TRUE(restart());
        ASSERT_TRUE(find("Prom")->isVisible()) << width;
        EXPECT_EQ(find<MainMenuLabelScrollLayer>()->x() == -220, startsPast) << width;
    }
}

TEST_F(PromotionSlotTest, StaysAwayWhenEveryAppIsInstalled) {
    for (const std::string& app : CsvUtil::sharedCsvUtil()->getPromotionInfo().urlSchemes) {
        platform.installedApps.insert(app);
    }
    // The same level and install time that show the tile in the first test, so the installed apps
    // make the difference.
    ASSERT_TRUE(reenterAt(20));
    wait(1);
    EXPECT_FALSE(tile());
    EXPECT_FALSE(find("Prom")->isVisible());
}

} // namespace
