#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// Asks whether to download the machine that was touched last, showing its picture. The list that opened it
/// does the downloading.
/// A lobby machine above the player's level says at which level it opens: the download only makes it ready.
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
    engine::RefPtr<engine::Label> m_locked;
    engine::RefPtr<engine::Sprite> m_machine;
    bool m_canDownload = true;
};
