#pragma once

#include "engine/core/Payload.h"
#include "state/GameEnums.h"
#include "util/SceneManage.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

/// Where a machine stands for the player.
struct TileState {
    int requiredLevel = 0; ///< A VIP level in the VIP room.
    bool isUnlocked = false;
    LEVEL_DOWNLOAD_STATUS download = LEVEL_DOWNLOAD_STATUS::NotDownloaded;
    TagTouchLevelBtnStatus touch = TagTouchLevelBtnStatus::NeedsDownload;
};

/// The one road into a machine, for every screen that shows its tile: whether it is unlocked and on the
/// device, its download, and opening it. A machine is known by its tag, from 1, in one of two lists: the VIP
/// room's, or the lobby's, which the carousel and the quest map use too. It keeps no state of its own.
class MachineGate {
public:
    static MachineGate lobby() { return MachineGate(eSceneId::Lobby); }
    static MachineGate vipRoom() { return MachineGate(eSceneId::VipRoom); }

    bool isVipRoom() const { return m_room == eSceneId::VipRoom; }
    int lastTag() const;
    std::string levelKey(int tag) const;

    /// Works the state out from the player's level and the download, and files its touch state.
    TileState refresh(int tag) const;
    /// A tap on the tile: clicks, makes it the touched one, and tells what the tap is to do.
    TagTouchLevelBtnStatus touch(int tag) const;

    /// Marks the machine as downloading and fetches it, unless that is under way. The running scene must be
    /// one that shows this list.
    void startDownload(int tag) const;
    /// 0 to 99; nothing unless it is downloading.
    std::optional<int> progress(int tag) const;
    /// Unpacks the archives that an earlier run fetched and left. One that is gone or corrupt is offered
    /// again.
    void checkAndUncompress() const;

    /// What the player is told of a machine that cannot be opened.
    static constexpr const char* kCannotOpen = "This machine cannot be opened.";

    /// Makes it the machine in play and switches to it, locked or not. False, and it stays and says so,
    /// without its table.
    bool enter(int tag) const;
    /// The same, but a jackpot machine first shows its pools on `popupParent`, and that popup opens it.
    /// Outside the VIP room only the older jackpot machines do.
    void enterPastJackpots(int tag, engine::Node* popupParent, int popupTag = -1) const;

private:
    explicit MachineGate(eSceneId room) : m_room(room) {}

    int scene() const { return static_cast<int>(m_room); }
    bool select(int tag) const;
    /// `select` with a notice and a log line when it fails.
    bool selectOrRefuse(int tag) const;

    eSceneId m_room;
};

/// Follows the downloads of one list for a node, which keeps it as a member. The downloads are independent:
/// the end of one leaves the others showing.
class DownloadWatch {
public:
    /// Every frame, for each running download.
    std::function<void(int tag, int percent)> onProgress;
    /// The machine's download and touch states are already up to date.
    std::function<void(int tag, bool succeeded)> onEnd;

    DownloadWatch(engine::Node& owner, MachineGate gate) : m_owner(owner), m_gate(gate) {}

    /// Call it when the owner enters, and after starting a download. The owner's `unobserveAll` ends it.
    void watch();

private:
    void updataDownloadingProg();
    void downloadOver(const engine::Payload& downloader) { end(downloader, true); }
    void cleanCurrAndWaitLoadLevel(const engine::Payload& downloader) { end(downloader, false); }
    void end(const engine::Payload& downloader, bool succeeded);

    engine::Node& m_owner;
    MachineGate m_gate;
};
