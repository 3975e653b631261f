// The main road: the loading scene leads to the lobby, whose tiles open the machines, and the machines lead
// back.

#include "dialogs/CoverLayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/dev/screens/OtherFeatures.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/TournamentTipLeave.h"
#include "util/SceneManage.h"

namespace {

class MainRoadTest : public LobbyTest {
protected:
    /// The new-player guide would hold the first spin.
    void skipGuide() {
        CoverLayer::markGuideFinished();
        machine::rootLayer().removeChildByTag(RootTag::kGuideCover);
    }
};

TEST_F(MainRoadTest, ATileOpensItsMachineWhichLeadsBackToTheLobby) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(MainMenuScene::Instance());
    ASSERT_TRUE(MainMenuSceneFixLayer::Instance());
    EXPECT_GE(findAll<NormalLevelLayer>().size(), 30U);
    EXPECT_EQ(textOf("coin_num_font"), DataCenter::changeNumToString(coins()));

    ASSERT_TRUE(tap(tileOf(1))) << describe();
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    EXPECT_FALSE(MainMenuScene::Instance());
    EXPECT_EQ(DataCenter::SharedDataCenter()->getcurrLevelCvsName(), "OrchardNew");
    skipGuide();
    // A bonus game or free spins drawn beneath the losing grid would hold the spin, and so would the jackpot
    // game that the orchard's tree starts on a spin of its own draw.
    moments::holdOffOtherFeatures(DataCenter::SharedDataCenter()->getcurrLevelCvsName());
    drawNoScatters();

    const std::int64_t before = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before - totalBet());

    ASSERT_TRUE(tapMember("menuBtnHome")) << describe();
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    ASSERT_TRUE(MainMenuScene::Instance());
    EXPECT_EQ(textOf("coin_num_font"), DataCenter::changeNumToString(coins()));
}

TEST_F(MainRoadTest, AMachineThatIsNotOnTheDeviceIsDownloadedAndThenPlayed) {
    ASSERT_TRUE(enterLobby());
    constexpr int kSecondTile = 2;
    ASSERT_EQ(downloadOf(kSecondTile), LEVEL_DOWNLOAD_STATUS::NotDownloaded);

    ASSERT_TRUE(tap(tileOf(kSecondTile)));
    EXPECT_EQ(downloadOf(kSecondTile), LEVEL_DOWNLOAD_STATUS::Downloading);
    EXPECT_EQ(SceneManage::GetSceneIdCurr(), eSceneId::Lobby);
    ASSERT_TRUE(waitUntil([] { return downloadOf(kSecondTile) == LEVEL_DOWNLOAD_STATUS::Ready; }));
    EXPECT_FALSE(server().requests("/SlotOrchard/").empty());
    wait(0.5f); // the video offer that may come with a download

    ASSERT_TRUE(tap(tileOf(kSecondTile)));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    EXPECT_EQ(DataCenter::SharedDataCenter()->getcurrLevelCvsName(),
              DataCenter::SharedDataCenter()->getCsvNameByTag(kSecondTile, true,
                                                              static_cast<int>(eSceneId::Lobby)));
}

TEST_F(MainRoadTest, ANewPlayerCollectsTheHourlyBonusDownloadsAMachinePlaysItAndComesBack) {
    ASSERT_TRUE(enterLobby());
    const std::int64_t start = coins();
    ASSERT_TRUE(tap(find("spr_hourBonus")));
    wait(2);
    EXPECT_EQ(coins(), start + 300'000);

    constexpr int kNextTile = 2;
    ASSERT_TRUE(tap(tileOf(kNextTile)));
    ASSERT_TRUE(waitUntil([] { return downloadOf(kNextTile) == LEVEL_DOWNLOAD_STATUS::Ready; }));
    wait(1);
    ASSERT_TRUE(tap(tileOf(kNextTile)));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    skipGuide();
    // Ghost's rules keep a bonus symbol drawn beneath the losing grid, whose wild reel may win big enough to
    // stand over the way home; free spins drawn on the way would hold it too.
    drawNoBonus();
    drawNoScatters();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t afterSpin = coins();
    EXPECT_EQ(afterSpin, start + 300'000 - totalBet());

    ASSERT_TRUE(tapMember("menuBtnHome"));
    // The machine's tournament ranks the new player from arrival: in a field drawn small, among its prizes,
    // which leaving asks about.
    if (waitFor<TournamentTipLeave>(1)) {
        ASSERT_TRUE(tapLabel("LEAVE"));
    }
    ASSERT_TRUE(isSettledIn(eSceneId::Lobby));
    ASSERT_TRUE(restart());
    EXPECT_EQ(coins(), afterSpin);
    EXPECT_EQ(downloadOf(kNextTile), LEVEL_DOWNLOAD_STATUS::Ready);
    EXPECT_EQ(
        DataCenter::SharedDataCenter()->getTouchLevelBtnStatus(kNextTile, static_cast<int>(eSceneId::Lobby)),
        TagTouchLevelBtnStatus::Playable);
}

} // namespace
