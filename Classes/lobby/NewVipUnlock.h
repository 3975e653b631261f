#pragma once

#include "dialogs/CustomerLayer.h"

/// A new machine of the VIP room is open; its enter button leads there.
class NewVipUnlock : public Popup<NewVipUnlock> {
public:
    static constexpr PopupLayout kLayout{"NewVipUnlock", "NewVipUnlock"};
    enum class Button { Enter = 1, Close = 2 };

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPress(engine::Node* button);

    engine::RefPtr<engine::Node> m_menu;
};
