// A VIP player goes from the lobby into the VIP room, downloads its first machine, plays it and comes back to
// the lobby.

#include "dialogs/CoverLayer.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipRoomScorllLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "net/DownloadLayer.h"
#include "rewards/QuestionNaireLayer.h"
#include "state/UserDataCenter.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/TournamentGameNode.h"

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

    /// From the lobby into the VIP room, where its first machine is downloaded and opened.
    void enterRoomMachine() {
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
    }
};

TEST_F(VipRoomPlayTest, AMachineOfTheRoomIsDownloadedPlayedAndLeft) {
    ASSERT_NO_FATAL_FAILURE(enterRoomMachine());

    const std::int64_t before = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before - totalBet());

    // A machine leads back to the lobby, wherever it was entered from.
    ASSERT_TRUE(tapMember("menuBtnHome")) << describe();
    EXPECT_TRUE(isSettledIn(eSceneId::Lobby));
}

// The level before a lobby machine opens fetches that machine, also while the player is in a machine of the
// VIP room, whose list holds other machines at the same places: the lobby's machine is the one marked ready.
TEST_F(VipRoomPlayTest, ALevelUpInTheRoomFetchesTheLobbysNextMachineAndMarksThatOneReady) {
    ASSERT_NO_FATAL_FAILURE(enterRoomMachine());
    DataCenter& state = *DataCenter::SharedDataCenter();
    constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
    constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);
    constexpr int kNextGroup = 5;
    state.setCurrLevelIdx(state.getBigLevelIdxInfo(0, kNextGroup) - 1, false);
    const int tile = state.getBigLevelTagForCurrLevelIdx() + 1;
    const std::string lobbyMachine = state.getCsvNameByTag(tile, true, kLobby);
    const std::string roomMachine = state.getCsvNameByTag(tile, true, kVipRoom);
    ASSERT_FALSE(roomMachine.empty()) << "the room has no machine at the lobby tile " << tile;
    ASSERT_NE(lobbyMachine, roomMachine);
    ASSERT_EQ(state.getDownloadStatusForTag(tile, kLobby), LEVEL_DOWNLOAD_STATUS::NotDownloaded);

    playEffects({EFFECT_LEVELUP});
    ASSERT_FALSE(state.getDownVec().empty()) << "the level-up fetched nothing";
    ASSERT_TRUE(waitUntil([&state] { return state.getDownVec().empty(); }, 30));
    EXPECT_TRUE(engine::Files::isFolder(engine::Files::shared().writablePath() + "Level_" + lobbyMachine));
    EXPECT_EQ(state.getDownloadStatusForTag(tile, kLobby), LEVEL_DOWNLOAD_STATUS::Ready) << lobbyMachine;
    EXPECT_EQ(engine::Settings::shared().getInt("download_status_" +
                                                MachineTiles::getOldLevelSavedSuffIdx(roomMachine)),
              0)
        << roomMachine << " would pass for downloaded in the lobby, and be fetched again at the next start";
}

// The tournament panel of a machine entered from the VIP room lists its rooms at their lobby tiles, and a
// room still to be downloaded fetches the machine that its icon shows and marks that one ready: the room's
// list holds another machine at the same place.
TEST_F(VipRoomPlayTest, ATournamentRoomOfAMachineOfTheRoomFetchesTheMachineItShows) {
    constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
    constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);
    constexpr int kTile = 6;
    constexpr const char* kLobbyMachine = "Vovaro";
    constexpr const char* kRoomMachine = "ZivoRivoveVizidAzizo";
    prepare();
    ASSERT_TRUE(engine::Files::writeFile(profile() + "Orchard_Cvs_Tournament_Info.csv",
                                         fmt::format("Rookie Cup,time:900,pool:10000000,poolStep:20000,"
                                                     "machines:Zezi;{};{},robots:60,joinTicks:6,joining:3,"
                                                     "bets:88;12;0;0,tickSeconds:5\n",
                                                     kRoomMachine, kLobbyMachine)));
    kill();
    ASSERT_NO_FATAL_FAILURE(enterRoomMachine());
    DataCenter& state = *DataCenter::SharedDataCenter();
    ASSERT_EQ(state.getCsvNameByTag(kTile, true, kLobby), kLobbyMachine);
    ASSERT_EQ(state.getCsvNameByTag(kTile, true, kVipRoom), kRoomMachine);
    ASSERT_EQ(state.getDownloadStatusForTag(kTile, kLobby), LEVEL_DOWNLOAD_STATUS::NotDownloaded);
    state.setCurrLevelIdx(state.getBigLevelIdxInfo(0, kTile), false);

    auto* panel = find<TournamentGameNode>();
    ASSERT_TRUE(panel) << "Zezi has no tournament panel";
    panel->btnClickeGameLayerNode();
    wait(1);
    ASSERT_TRUE(tapMember("spr_change"));
    wait(1);
    auto* icon = dynamic_cast<engine::Sprite*>(find("spr_icon0"));
    ASSERT_TRUE(icon && icon->isShown());
    EXPECT_EQ(icon->tag(), kTile);
    EXPECT_EQ(icon->pictureName(), fmt::format("Orchard_tournament_icon_{}.png", kLobbyMachine))
        << "the room at lobby tile " << kTile;
    EXPECT_FALSE(find("spr_icon1")->isShown()) << "the room's machine is at no lobby tile";

    ASSERT_TRUE(tapMember("spr_icon0"));
    ASSERT_FALSE(state.getDownVec().empty()) << "the room fetched nothing";
    ASSERT_TRUE(waitUntil([&state] { return state.getDownVec().empty(); }, 30));
    EXPECT_TRUE(engine::Files::isFolder(engine::Files::shared().writablePath() + "Level_" + kLobbyMachine));
    EXPECT_EQ(state.getDownloadStatusForTag(kTile, kLobby), LEVEL_DOWNLOAD_STATUS::Ready);
    EXPECT_EQ(engine::Settings::shared().getInt("download_status_" +
                                                MachineTiles::getOldLevelSavedSuffIdx(kRoomMachine)),
              0)
        << kRoomMachine << ", on no lobby tile, was marked as downloading";

    ASSERT_TRUE(tapMember("spr_icon0"));
    ASSERT_TRUE(isSettledIn(eSceneId::Machine));
    wait(2);
    EXPECT_EQ(state.getcurrLevelCvsName(), kLobbyMachine) << "the room entered";
}

// The questionnaire on a machine entered from the VIP room pictures the lobby's tiles, and its answers name
// the lobby's machines so pictured: the room's list holds other machines at the same places.
TEST_F(VipRoomPlayTest, TheQuestionnaireOnAMachineOfTheRoomNamesTheLobbysMachinesItPictures) {
    constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
    constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);
    ASSERT_NO_FATAL_FAILURE(enterRoomMachine());
    DataCenter& state = *DataCenter::SharedDataCenter();
    engine::post("msg_big_mega_win_after_rate");
    ASSERT_TRUE(waitFor<QuestionNaireLayer>());
    const int best = find("best_spr2")->tag();
    const int luckiest = find("lucky_spr1")->tag();
    for (const int tile : {best, luckiest}) {
        ASSERT_NE(state.getCsvNameByTag(tile, true, kLobby), state.getCsvNameByTag(tile, true, kVipRoom));
    }

    tapLabel("START");
    tapMember("menu_star", 4);
    wait(1.2f);
    tapLabel("YES");
    ASSERT_TRUE(tapMember("best_spr2"));
    wait(1);
    ASSERT_TRUE(tapMember("lucky_spr1"));
    tapLabel("SURE");
    step(2);

    ASSERT_EQ(server().reports("invest").size(), 1u);
    const engine::Json report = server().reports("invest")[0];
    EXPECT_EQ(report["bestGame"].asString(), state.getCsvNameByTag(best, true, kLobby));
    EXPECT_EQ(report["luckiesGame"].asString(), state.getCsvNameByTag(luckiest, true, kLobby));
    EXPECT_EQ(state.getcurrLevelCvsName(), "Zezi") << "the answers changed the current machine";
}

} // namespace
