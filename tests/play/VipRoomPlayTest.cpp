// A VIP player goes from the lobby into the VIP room, downloads its first machine, plays it and comes back to
// the lobby.

#include "dialogs/CoverLayer.h"
#include "engine/ui/Menu.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipRoomScorllLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "net/DownloadLayer.h"
#include "state/UserDataCenter.h"
#include "tests/lobby/LobbyTest.h"

namespace {

class VipRoomPlayTest : public LobbyTest {
protected:
    /// The lobby's button of the VIP room.
    engine::MenuItem* roomButton() const {
        constexpr int kVipRoomButton = 17;
        for (engine::MenuItem* item : findAll<engine::MenuItem>()) {
            if (item->tag() == kVipRoomButton && item->isRunning()) {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(VipRoomPlayTest, AMachineOfTheRoomIsDownloadedPlayedAndLeft) {
    ASSERT_TRUE(enterLobby());
    UserDataCenter::ShareUserDataCenter()->setVipLevel(2);
    ASSERT_TRUE(tap(roomButton())) << describe();
    ASSERT_TRUE(isSettledIn(eSceneId::VipRoom));
    wait(2); // a promoted sale may greet the room
    while (find<CustomerLayer>() && tapMember("close")) {
        wait(1);
    }

    NormalLevelLayer* zezi = VipRoomScene::Instance()->list()->tile(0);
    ASSERT_TRUE(tap(zezi));
    ASSERT_TRUE(waitFor<DownloadLayer>());
    wait(1);
    ASSERT_TRUE(tapLabel("DOWNLOAD"));
    ASSERT_TRUE(waitUntil([] {
        return DataCenter::SharedDataCenter()->getDownloadStatusForTag(
                   1, static_cast<int>(eSceneId::VipRoom)) == LEVEL_DOWNLOAD_STATUS::Ready;
    }));
    wait(1);
    const engine::Node* offer = find("download_tip", zezi);
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->isShown()) << "the machine is no longer offered for download";
    EXPECT_FALSE(find("download", zezi)->isShown());
    ASSERT_TRUE(tap(zezi));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    EXPECT_EQ(DataCenter::SharedDataCenter()->getcurrLevelCvsName(), "Zezi");
    CoverLayer::markGuideFinished();
    machine::rootLayer().removeChildByTag(RootTag::kGuideCover);

    const std::int64_t before = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before - totalBet());

    // A machine leads back to the lobby, wherever it was entered from.
    ASSERT_TRUE(tapMember("menuBtnHome")) << describe();
    EXPECT_TRUE(isSettledIn(eSceneId::Lobby));
}

} // namespace
