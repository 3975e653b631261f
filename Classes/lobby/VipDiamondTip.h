#pragma once

#include "dialogs/Notices.h"

/// The notice on the first visit to a gem machine, which is played with gems. Any button closes it.
class VipDiamondTip : public Popup<VipDiamondTip, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"VipDiamondTip", "Orchard_VipDiamondTip"};
};
