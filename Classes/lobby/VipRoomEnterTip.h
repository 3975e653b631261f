#pragma once

#include "dialogs/Notices.h"

/// The invitation to the VIP room, worded for the player's VIP level.
class VipRoomEnterTip : public Popup<VipRoomEnterTip, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"VipRoomEnterTip", "VipRoomEnterTip"};
    enum class Button { Close = 1, Enter = 2 };

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    engine::RefPtr<engine::Node> m_canEnter, m_cannotEnter;
};
