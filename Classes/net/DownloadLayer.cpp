#include "net/DownloadLayer.h"

#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"
#include "net/DownloadResourceClass.h"
#include "state/DataCenter.h"

namespace {

constexpr std::size_t kMaxRunningDownloads = 10;
constexpr const char* kClosingTimeline = "disappear";

} // namespace

void DownloadLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("download", m_download);
    layout.member("cantdown", m_cantdown);
    layout.callback("pressOk", this, &DownloadLayer::pressOk);
    layout.callback("pressClose", this, &DownloadLayer::pressClose);
}

void DownloadLayer::onNodeLoaded() {
    m_canDownload = DataCenter::SharedDataCenter()->getDownVec().size() < kMaxRunningDownloads;
    (m_canDownload ? m_cantdown : m_download)->setVisible(false);
}

void DownloadLayer::pressOk() {
    if (m_canDownload) {
        DataCenter* data = DataCenter::SharedDataCenter();
        m_menu->setEnabled(false);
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
