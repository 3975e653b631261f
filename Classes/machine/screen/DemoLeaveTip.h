#pragma once

#include "dialogs/Notices.h"

/// Asks whether to leave a machine that can be played only once.
class DemoLeaveTip : public Popup<DemoLeaveTip, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"DemoLeaveTip", "Orchard_DemoLeaveTip"};

    void onPress(engine::Node* button) override;

private:
    void buttonClickYes();
    void buttonClickNo() { remove(); }
};
