// Every machine that a player may play is reached by taps: the VIP room shows five, and the lobby's worlds
// hold the rest, one world after another through the column that ends each.

#include "app/RetiredMachines.h"
#include "dialogs/CustomerLayer.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "jackpots/JackpotTable.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuScene.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipRoomScorllLayer.h"
#include "lobby/list/MainMenuLabelScrollLayer.h"
#include "net/DownloadLayer.h"
#include "state/LevelInfoManager.h"
#include "state/UserDataCenter.h"
#include "tests/lobby/LobbyTest.h"

#include <set>
#include <sstream>

namespace {

using enum LEVEL_DOWNLOAD_STATUS;
constexpr int kLobby = static_cast<int>(eSceneId::Lobby);
constexpr int kVipRoom = static_cast<int>(eSceneId::VipRoom);
constexpr int kVipRoomMachines = 5;
constexpr const char* kComingSoon = "ComingSoon";

DataCenter& data() {
    return *DataCenter::SharedDataCenter();
}

class EveryMachineTest : public LobbyTest {
protected:
    /// The catalogue's machines that are not retired.
    std::vector<std::string> liveMachines() const {
        std::set<std::string> retired;
        for (const RetiredMachine& machine : retiredMachines()) {
            retired.insert(machine.levelKey);
        }
        std::istringstream lines(
            engine::Files::readFile(packFolder() + "resources/machines.txt").value_or(""));
        std::vector<std::string> live;
        for (std::string key; lines >> key;) {
            if (!retired.contains(key)) {
                live.push_back(key);
            }
        }
        return live;
    }

    /// Every machine open, and none of the day's offers in the way.
    bool enterAsAVeteran() {
        if (!enterLobby()) {
            return false;
        }
        data().setCurrLevelIdx(DataCenter::getTotalLevelNum(), false);
        UserDataCenter::ShareUserDataCenter()->setVipLevel(kVipRoomMachines);
        if (auto* strip = find<MainMenuLabelScrollLayer>()) {
            strip->updataLevelScrollView();
        }
        return true;
    }

    /// Whatever offer or notice came up, closed as a player closes it.
    void closePopups() {
        for (int popups = 0; popups < 6; ++popups) {
            wait(1.5f);
            if (!find<CustomerLayer>() || !tapMember("close")) {
                return;
            }
        }
    }

    /// Waits for the scene, closing what a player meets on the way there, as the questions on leaving a
    /// machine, and what greets them there.
    bool reach(eSceneId scene) {
        for (int tries = 0; tries < 10; ++tries) {
            if (waitUntil([scene] { return SceneManage::GetSceneIdCurr() == scene; }, 3)) {
                const bool settled = isSettledIn(scene);
                closePopups();
                return settled;
            }
            if (find<CustomerLayer>()) {
                tapMember("close");
            }
        }
        return false;
    }

    /// Drags the list or the room's strip until the node stands in the middle of the window.
    void bringIntoView(const engine::Node& node) {
        const float middle = engine::director().visibleSize().width / 2;
        for (int drags = 0; drags < 40 && std::abs(node.worldPosition().x - middle) > 100; ++drags) {
            const float away = std::clamp(node.worldPosition().x - middle, -600.f, 600.f);
            // Above the buttons of the worlds' column, which would take the finger.
            drag({middle + away / 2, 250}, {middle - away / 2, 250}, 0.5f);
            wait(1);
        }
    }

    /// Through the column at the end of each world, by its button.
    bool turnToWorld(int world) {
        while (data().getMapLayerType() < world) {
            const int before = data().getMapLayerType();
            engine::Node* next = find("btn_next_world");
            if (!next || !next->isShown()) {
                ADD_FAILURE() << "world " << before + 1 << " leads to no other";
                return false;
            }
            bringIntoView(*next);
            if (!tap(next) || !waitUntil([&] { return data().getMapLayerType() == before + 1; }) ||
                !isSettledIn(eSceneId::Lobby)) {
                ADD_FAILURE() << "the button of world " << before + 1 << " did not lead on\n" << describe();
                return false;
            }
            closePopups();
        }
        return true;
    }

    /// Taps the tile until the machine opens, downloading it first, and goes back to the lobby by the house
    /// button. The machine that opened, or nothing.
    std::string openByTaps(const std::function<NormalLevelLayer*()>& tile, int scene) {
        const int tag = tile()->getLevelIdex();
        bringIntoView(*tile());
        if (data().getDownloadStatusForTag(tag, scene) != Ready) {
            if (!tap(tile())) {
                return {};
            }
            if (waitFor<DownloadLayer>(1)) {
                wait(1);
                tapLabel("DOWNLOAD");
            }
            if (!waitUntil([&] { return data().getDownloadStatusForTag(tag, scene) == Ready; }, 60)) {
                ADD_FAILURE() << "tile " << tag << " did not download";
                return {};
            }
            closePopups();
        }
        if (!tap(tile())) {
            return {};
        }
        if (waitFor<JackpotTable>(2)) {
            wait(1);
            tapMember("button");
        }
        if (!waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Machine; }, 10) ||
            !isSettledIn(eSceneId::Machine)) {
            ADD_FAILURE() << "tile " << tag << " opened nothing\n" << describe();
            return {};
        }
        std::string opened = data().getcurrLevelCvsName();
        wait(1);
        // The house button leads to the lobby, from whichever room the machine was opened; it waits while
        // the machine shows what it shows on opening.
        bool left = false;
        for (int tries = 0; tries < 6 && !left; ++tries) {
            if (find<CustomerLayer>()) {
                tapMember("close");
                wait(1);
            }
            left = tapMember("home") && reach(eSceneId::Lobby);
            // What the machine asks first, as a choice of its own, a player answers before going home.
            if (const auto offered = tappables(); !left && tries >= 2 && !offered.empty()) {
                tap(offered.front().point);
                wait(2);
            }
        }
        if (!left) {
            ADD_FAILURE() << opened << " did not lead back\n" << describe();
            return {};
        }
        return opened;
    }
};

TEST_F(EveryMachineTest, EachLiveMachineHasAPlaceInTheLobbysWorldsOrTheVipRoom) {
    ASSERT_TRUE(enterLobby());
    LevelInfoManager& catalogue = *LevelInfoManager::SharedLevelInfoManager();
    const std::vector<std::string> lobby = catalogue.getLevelInfo(kLobby);
    const std::vector<std::string> vipRoom = catalogue.getLevelInfo(kVipRoom);
    const int worlds = lobby::worldCount();
    std::set<std::string> placed(vipRoom.begin() + 1, vipRoom.begin() + 1 + kVipRoomMachines);
    for (int tag = 1; tag < std::ssize(lobby); ++tag) {
        EXPECT_LT(LevelMap::getMapOfTag(tag), worlds) << lobby[tag];
        placed.insert(lobby[tag]);
    }
    EXPECT_EQ(lobby.back(), kComingSoon) << "the last world ends with the coming-soon column";
    EXPECT_GT(worlds, 1);
    for (const std::string& key : liveMachines()) {
        EXPECT_TRUE(placed.contains(key)) << key << " stands in no list";
    }
}

TEST_F(EveryMachineTest, TheVipRoomOpensEachOfItsMachinesByTaps) {
    ASSERT_TRUE(enterAsAVeteran());
    data().popups.saleStoreShown = true;
    for (int tag = 1; tag <= kVipRoomMachines; ++tag) {
        const std::string key = data().getCsvNameByTag(tag, true, kVipRoom);
        SCOPED_TRACE(key);
        ASSERT_TRUE(tapLabel("VIP ROOM"));
        ASSERT_TRUE(reach(eSceneId::VipRoom)) << describe();
        EXPECT_EQ(openByTaps([tag] { return VipRoomScene::Instance()->list()->tile(tag - 1); }, kVipRoom),
                  key);
    }
}

class WorldWalkTest : public EveryMachineTest, public testing::WithParamInterface<int> {};

TEST_P(WorldWalkTest, OpensEveryMachineOfItsWorldByTaps) {
    ASSERT_TRUE(enterAsAVeteran());
    const int world = GetParam();
    if (world >= lobby::worldCount()) {
        GTEST_SKIP() << "the lobby has " << lobby::worldCount() << " worlds";
    }
    ASSERT_TRUE(turnToWorld(world));
    EXPECT_EQ(find("btn_before_world") && find("btn_before_world")->isShown(), world > 0);
    const int first = LevelMap::getFirstTagOfMap(world);
    int opened = 0;
    for (int tag = first; tag < first + LevelMap::kBigLevelsPerPage; ++tag) {
        const std::string key = data().getCsvNameByTag(tag, true, kLobby);
        if (key.empty() || key == kComingSoon) {
            continue;
        }
        SCOPED_TRACE(key);
        ASSERT_TRUE(tileOf(tag)) << "no tile";
        EXPECT_EQ(openByTaps([this, tag] { return tileOf(tag); }, kLobby), key);
        EXPECT_EQ(data().getMapLayerType(), world) << "the way back leads to the world it left";
        ++opened;
    }
    EXPECT_GT(opened, 0);

    // And back.
    if (engine::Node* before = world > 0 ? find("btn_before_world") : nullptr) {
        bringIntoView(*before);
        ASSERT_TRUE(tap(before));
        EXPECT_TRUE(waitUntil([&] { return data().getMapLayerType() == world - 1; }));
        EXPECT_TRUE(reach(eSceneId::Lobby));
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldWalkTest, testing::Range(0, LevelMap::kPages));

} // namespace
