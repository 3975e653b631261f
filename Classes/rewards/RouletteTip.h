#pragma once

#include "dialogs/Notices.h"

/// Explains the three privileges.
class RouletteTip : public Popup<RouletteTip, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"RouletteTip", "Orchard_RouletteTip"};
    /// The tag that its openers give it.
    static constexpr int kTag = 1000;
};
