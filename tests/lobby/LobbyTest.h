#pragma once

#include "dialogs/CustomerLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "state/DataCenter.h"
#include "tests/support/MachineTest.h"
#include "util/SceneManage.h"

/// The whole game in the lobby, as a player sees it after the greetings of the day.
class LobbyTest : public MachineTest {
protected:
    /// Starts, collects the day's bonus and closes what the lobby offers after it.
    [[nodiscard]] bool enterLobby() {
        if (!start()) {
            return false;
        }
        greet();
        return true;
    }

    /// Each popup is read a moment before it is tapped: in its first moment, one that came by itself lets
    /// taps through to the lobby.
    void greet() {
        if (waitFor<DailyBonusLayer>(2)) {
            wait(CustomerLayer::kArrivalSeconds);
            tapLabel("COLLECT");
            wait(15);
            tapLabel("COLLECT");
            tapLabel("COLLECT");
            waitUntil([this] { return !find<DailyBonusLayer>(); });
        }
        for (int popups = 0; popups < 6; ++popups) {
            wait(1.5f);
            if (!find<CustomerLayer>()) {
                break;
            }
            wait(CustomerLayer::kArrivalSeconds);
            if (!tapMember("close")) {
                break;
            }
        }
    }

    /// The popups on stage.
    std::vector<CustomerLayer*> popups() const {
        std::vector<CustomerLayer*> open;
        for (CustomerLayer* popup : findAll<CustomerLayer>()) {
            if (popup->isRunning()) {
                open.push_back(popup);
            }
        }
        return open;
    }

    NormalLevelLayer* tileOf(int tag) const {
        for (NormalLevelLayer* tile : findAll<NormalLevelLayer>()) {
            if (tile->getLevelIdex() == tag && tile->isRunning()) {
                return tile;
            }
        }
        return nullptr;
    }

    bool isSettledIn(eSceneId scene) {
        return waitUntil([scene] {
            return SceneManage::GetSceneIdCurr() == scene && !engine::director().isChangingScene();
        });
    }

    static LEVEL_DOWNLOAD_STATUS downloadOf(int tag) {
        return DataCenter::SharedDataCenter()->getDownloadStatusForTag(tag,
                                                                       static_cast<int>(eSceneId::Lobby));
    }
};
