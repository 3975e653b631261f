/*
 * Drives the lobby's machine tiles through DataCenter, from the player's level to a tile's tag,
 * its machine's csv name and its download and button state. Tags run on across the map pages, and
 * the page set by setMapLayerType decides which of them have an index. States and names are kept
 * per room: a call that names no scene falls back on the room of the current scene, which is why
 * tests switch scenes first. The last tests cover the repair of download states at a restart and
 * the spacing of failure boxes.
 */
#include "tests/state/StateTest.h"
#include "util/SceneManage.h"

namespace {

using Tiles = StateTest;
using enum LEVEL_DOWNLOAD_STATUS;

constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);

// An empty scene is enough here, because the state calls look at which scene is current and not at
// what it shows.
void enter(eSceneId id) {
    SceneManage::registerScene(id, [] { return engine::create<engine::Scene>(); });
    SceneManage::SWitchToScene(id, eAnimationType::None, 0);
}

TEST_F(Tiles, TheLevelMapGroupsTheLevels) {
    EXPECT_EQ(DataCenter::getTotalLevelNum(), 269);
    EXPECT_EQ(data().getBigLevelNumForMap(0), 33);
    EXPECT_EQ(data().getMapLevelIdxForTag(33), 32);
    EXPECT_EQ(data().getMapLevelIdxForTag(34), -1);
    EXPECT_EQ(data().getBigLevelIdxInfo(32), 260);
    // A level maps to the last machine it has reached: index 32, tag 33, opens at 260, and level
    // 300, though past the 269 of the table, still gives tag 33.
    for (const auto& [level, tag] : {std::pair{1, 5}, {15, 6}, {50, 11}, {300, 33}}) {
        data().setCurrLevelIdx(level, false);
        EXPECT_EQ(data().getBigLevelTagForCurrLevelIdx(), tag);
    }
    // Index 5 belongs to tag 6. Setting it clears the level it waits for to 0, while the touch
    // lookup for tag 6 goes on giving the table's 10.
    data().setBigLevelIdxInfo(5);
    EXPECT_EQ(data().getBigLevelIdxInfo(5), 0);
    EXPECT_EQ(data().getCurrTouchBigLevelIdxForTag(6), 10);
}

TEST_F(Tiles, EachWorldIsAPageWhoseTagsFollowOnAndWhoseMachinesOpenAsTheFirstWorlds) {
    EXPECT_EQ(data().getLevelMapNum(), LevelMap::kPages);
    EXPECT_EQ(data().getMaxLevelIdxTag(), LevelMap::kPages * 33);
    EXPECT_EQ(LevelMap::getMapOfTag(33), 0);
    EXPECT_EQ(LevelMap::getMapOfTag(34), 1);
    EXPECT_EQ(LevelMap::getMapOfTag(0), -1);
    // Tag 39 is the sixth of the second page, 39 - 33 = 6, and opens at level 10 as tag 6 does.
    EXPECT_EQ(data().getUnlockLevelForTag(6 + 33), 10);
    EXPECT_EQ(data().getCurrTouchBigLevelIdxForTag(33 + 33), 260);

    data().setMapLayerType(1);
    EXPECT_EQ(data().getBigLevelIdxTag(0), 34);
    EXPECT_EQ(data().getMapLevelIdxForTag(34), 0);
    EXPECT_EQ(data().getMapLevelIdxForTag(33), -1);
    // A gem unlock opens the machine of this world only.
    data().setBigLevelIdxInfo(5);
    EXPECT_EQ(data().getUnlockLevelForTag(6 + 33), 0);
    EXPECT_EQ(data().getUnlockLevelForTag(6), 10);
    // Pages count from 0, so kPages is one past the last. The call is ignored and page 1 stays.
    data().setMapLayerType(LevelMap::kPages);
    EXPECT_EQ(data().getMapLayerType(), 1) << "no page beyond the map";
    data().setMapLayerType(0);
}

TEST_F(Tiles, AMachineScreenLooksInTheListThatItWasEnteredFrom) {
    const std::string vipMachine = data().getCsvNameByTag(1, true, kVipRoom);
    // Were both names equal, the lookup below could not show which room's list was used, so the
    // test stops here.
    ASSERT_NE(vipMachine, data().getCsvNameByTag(1, true, kLobby));
    EXPECT_EQ(data().getcurrLevelCvsName(), "");

    enter(eSceneId::VipRoom);
    enter(eSceneId::Machine);
    data().getCsvNameByTag(1, false);
    EXPECT_EQ(data().getcurrLevelCvsName(), vipMachine);
    EXPECT_EQ(data().getCsvNameByTag(999, true), "");
}

TEST_F(Tiles, EachRoomKeepsItsOwnStates) {
    enter(eSceneId::VipRoom);
    // The first and third calls name no scene and land in the VIP room, entered just above; the
    // second reaches the lobby from there.
    data().setDownloadStatusForTag(Downloading, 3);
    data().setDownloadStatusForTag(Downloaded, 3, kLobby);
    data().setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus::Locked, 3);

    enter(eSceneId::Lobby);
    EXPECT_EQ(data().getDownloadStatusForMap(2), Downloaded);
    EXPECT_EQ(data().getDownloadStatusForTag(3, kVipRoom), Downloading);
    EXPECT_EQ(data().getTouchLevelBtnStatus(3), TagTouchLevelBtnStatus::Playable);
    EXPECT_EQ(data().getTouchLevelBtnStatus(3, kVipRoom), TagTouchLevelBtnStatus::Locked);
}

TEST_F(Tiles, AStartRepairsInterruptedDownloads) {
    data().setDownloadStatusForTag(NotDownloaded, 1);
    data().setDownloadStatusForTag(Downloading, 2);
    data().setDownloadStatusForTag(Downloaded, 3);
    data().setDownloadStatusForTag(Downloaded, 6, kVipRoom);
    EXPECT_EQ(settings().getInt("download_status_vr_ZivoRivoveVizidAzizo_v2"), 3);

    // The restart sets an interrupted download back to NotDownloaded and keeps the lobby's
    // finished one.
    restart();
    EXPECT_EQ(data().getDownloadStatusForTag(1), Ready) << "the first machine ships with the game";
    EXPECT_EQ(data().getDownloadStatusForTag(2), NotDownloaded);
    EXPECT_EQ(data().getDownloadStatusForTag(3), Downloaded);
    EXPECT_EQ(data().getDownloadStatusForTag(6, kVipRoom), NotDownloaded);
}

TEST_F(Tiles, FailureBoxesAreThreeSecondsApart) {
    EXPECT_TRUE(data().delayDownloadFaildMessageBox());
    skipTime(2);
    // A refused call does not start the wait again: the third call comes one second after it, but
    // three after the box that was shown, and is allowed.
    EXPECT_FALSE(data().delayDownloadFaildMessageBox());
    skipTime(1);
    EXPECT_TRUE(data().delayDownloadFaildMessageBox());
}

} // namespace
