#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// Asks whether to download the machine that was touched last. The list that opened it does the downloading.
class DownloadLayer : public Popup<DownloadLayer> {
public:
    static constexpr PopupLayout kLayout{"DownloadLayer", "Orchard_DownloadLayer"};

    /// The player agreed, in the lobby or in the VIP room. The video tip follows either.
    static constexpr const char* kMsgStartDownload = "star_level_dowload";
    static constexpr const char* kMsgStartVipDownload = "vr_star_level_dowload";
    static constexpr const char* kMsgVideoTip = "msg_download_video_tip";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void pressOk();
    void pressClose();

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_download;
    engine::RefPtr<engine::Node> m_cantdown;
    bool m_canDownload = true;
};
