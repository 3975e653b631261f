#pragma once

#include "state/GameEnums.h"

#include <utility>

struct AdsConfig;

/// Shows rewarded videos through the best network that has one. The host reports a video's end with
/// `JniGameForAndroidNS::kMsgVideoReward`, and the feature that asked grants its reward then.
class NewRewardVideoControl {
public:
    static NewRewardVideoControl* SharedNewVideoControl();

    /// Whether ads are configured and a video is ready: the test before any offer.
    static bool canOffer();
    /// Shows a video that the screen rewards with its popup, and reports the click under `event`. False, with
    /// no reward to follow, when none can be offered.
    static bool showFromButton(REWARD_VIDEO_CALLBACK_SCENE feature, const char* event);

    bool getRewardVideoStatus();
    /// Whether a video started.
    bool showRewardVideo();
    /// The last request found no video, so that nothing will play.
    bool currNoRewardVideo() const { return m_foundNoVideo; }
    /// Whether a video's end is awaited: the host was asked to show one and has not told its end. It awaits
    /// none any more. An end that comes again, or with no video asked for, is no reward of any feature's.
    bool takeVideoEnd() { return std::exchange(m_awaitsEnd, false); }
    /// Awaits the end of a video that the caller asked the host for itself, as the sources in turn do.
    void awaitVideoEnd() { m_awaitsEnd = true; }

    static int getStuffVideoType(const char* name);
    static int getVideoType(const AdsConfig& config, int index);

private:
    bool m_foundNoVideo = false;
    bool m_awaitsEnd = false;
};
