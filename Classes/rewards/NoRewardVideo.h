#pragma once

#include "dialogs/Notices.h"

/// The notice that no video is available.
class NoRewardVideo : public Popup<NoRewardVideo, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"no_reward_video", "Orchard_NoRewardVidio"};
};
