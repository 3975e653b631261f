#include "tables/LevelInfoManager.h"
#include "tests/state/StateTest.h"
#include "util/SceneManage.h"

namespace {

using Tiles = StateTest;
using enum LEVEL_DOWNLOAD_STATUS;

constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);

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
    for (const auto& [level, tag] : {std::pair{1, 5}, {15, 6}, {50, 11}, {300, 33}}) {
        data().setCurrLevelIdx(level, false);
        EXPECT_EQ(data().getBigLevelTagForCurrLevelIdx(), tag);
    }
    data().setBigLevelIdxInfo(5);
    EXPECT_EQ(data().getBigLevelIdxInfo(5), 0);
    EXPECT_EQ(data().getCurrTouchBigLevelIdxForTag(6), 10);
}

TEST_F(Tiles, AMachineScreenLooksInTheListThatItWasEnteredFrom) {
    const std::string vipMachine = data().getCsvNameByTag(1, true, kVipRoom);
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
    const auto& machines = LevelInfoManager::SharedLevelInfoManager()->getLevelInfo(kLobby);
    const auto machine = std::ranges::find_if(
        machines, [](const auto& key) { return DataCenter::getOldLevelSavedSuffIdx(key) == key + "_v2"; });
    ASSERT_NE(machine, machines.end());
    const int rereleased = static_cast<int>(machine - machines.begin());
    const int other = rereleased == 20 ? 21 : 20;
    data().setDownloadStatusForTag(Downloading, rereleased);
    EXPECT_EQ(settings().getInt("download_status_" + *machine + "_v2"), 2);
    data().setDownloadStatusForTag(Downloaded, other);
    data().setDownloadStatusForTag(NotDownloaded, 1);
    data().setDownloadStatusForTag(Downloaded, 1, kVipRoom);

    restart();
    EXPECT_EQ(data().getDownloadStatusForTag(rereleased), NotDownloaded);
    EXPECT_EQ(data().getDownloadStatusForTag(other), Downloaded);
    EXPECT_EQ(data().getDownloadStatusForTag(1), Ready);
    EXPECT_EQ(data().getDownloadStatusForTag(1, kVipRoom), NotDownloaded);
}

TEST_F(Tiles, FailureBoxesAreThreeSecondsApart) {
    EXPECT_TRUE(data().delayDownloadFaildMessageBox());
    skipTime(2);
    EXPECT_FALSE(data().delayDownloadFaildMessageBox());
    skipTime(1);
    EXPECT_TRUE(data().delayDownloadFaildMessageBox());
}

} // namespace
