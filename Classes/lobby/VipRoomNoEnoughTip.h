#pragma once

#include "dialogs/CustomerLayer.h"

/// The answer to a tap on a VIP machine that the player's VIP level does not open. For the machines of the
/// lowest levels its button leads on to the VIP sale.
class VipRoomNoEnoughTip : public Popup<VipRoomNoEnoughTip> {
public:
    static constexpr PopupLayout kLayout{"VipRoomNoEnoughTip", "VipRoomNoEnoughTip"};
    /// The machines up to this tag open by VIP level 1 or 2, which the sale's points reach.
    static constexpr int kLastTagWithSale = 3;

    void setMachineTag(int tag) { m_machineTag = tag; }

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPressOk();

    engine::RefPtr<engine::Node> m_menu;
    int m_machineTag = 0;
};
