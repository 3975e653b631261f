/*
 * Sets up the prompt for the machine tile touched last and turns the player's answer into
 * notifications. Once its nodes are loaded, it reads DataCenter to choose between the offer, the
 * level notice and the refusal, and keeps in m_canDownload whether agreeing may start anything.
 * Agreeing marks the tile and posts messages, but starts no transfer here. Both buttons end in the
 * closing timeline.
 */
#include "net/DownloadLayer.h"

#include <fmt/format.h>

#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "net/DownloadResourceClass.h"
#include "state/DataCenter.h"
#include "util/SceneManage.h"

namespace {

constexpr std::size_t kMaxRunningDownloads = 10;
constexpr const char* kClosingTimeline = "disappear";

/// The level at which the touched lobby machine opens, or 0 when it is open already. The VIP room's machines
/// open by VIP level, which its own tiles show.
int lockedUntil() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    if (data.getSceneType() == SCENE_TYPE::VipRoom) {
        return 0;
    }
    const int opensAt = data.getCurrTouchBigLevelIdxForTag(data.getCurrTouchLevelIdxTag());
    // The comparison is strict: for a machine that opens at level 20, a player at 19 gets 20 and a
    // player at 20 gets 0.
    return data.getCurrLevelIdx() < opensAt ? opensAt : 0;
}

} // namespace

void DownloadLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("download", m_download);
    layout.member("cantdown", m_cantdown);
    layout.optionalMember("locked", m_locked);
    layout.optionalMember("spr_machine", m_machine);
    layout.callback("pressOk", this, &DownloadLayer::pressOk);
    layout.callback("pressClose", this, &DownloadLayer::pressClose);
}

void DownloadLayer::onNodeLoaded() {
    if (m_machine) {
        DataCenter& data = *DataCenter::SharedDataCenter();
        const std::string key = data.getCsvNameByTag(data.getCurrTouchLevelIdxTag(), true,
                                                     static_cast<int>(SceneManage::GetSceneIdCurr()));
        // A prompt opened with no machine touched keeps the layout's own picture.
        if (!key.empty()) {
            m_machine->setTexture(fmt::format("Orchard_Machine_Level_{}.png", key));
        }
    }
    m_canDownload = DataCenter::SharedDataCenter()->getDownVec().size() < kMaxRunningDownloads;
    // A full list comes before the level: with 10 downloads running the level is not looked up and
    // only the refusal shows, while with 9 one more may start.
    const int opensAt = m_canDownload ? lockedUntil() : 0;
    m_cantdown->setVisible(!m_canDownload);
    // A layout without the locked label still shows the offer for a machine above the player's
    // level.
    m_download->setVisible(m_canDownload && (opensAt == 0 || !m_locked));
    showIf(m_locked, opensAt != 0);
    if (opensAt != 0) {
        setLabel(
            m_locked,
            fmt::format("This machine opens at level {}. Download it now, so that it is ready?", opensAt));
    }
}

void DownloadLayer::pressOk() {
    if (m_canDownload) {
        DataCenter* data = DataCenter::SharedDataCenter();
        // Disabled before anything is posted, so that a second tap during the closing timeline
        // cannot start the download again.
        m_menu->setEnabled(false);
        // Marked before the post, so that a receiver of the start message already finds the tile
        // as Downloading.
        data->setTouchLevelBtnStatusForTag(TagTouchLevelBtnStatus::Downloading,
                                           data->getCurrTouchLevelIdxTag());
        engine::post(data->getSceneType() == SCENE_TYPE::VipRoom ? kMsgStartVipDownload : kMsgStartDownload);
        engine::post(kMsgVideoTip);
    }
    removeAfter(kClosingTimeline);
}

void DownloadLayer::pressClose() {
    m_menu->setEnabled(false);
    removeAfter(kClosingTimeline);
}
