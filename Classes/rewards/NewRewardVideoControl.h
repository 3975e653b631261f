#pragma once

/// Chooses and shows rewarded videos.
class NewRewardVideoControl {
public:
    static NewRewardVideoControl* SharedNewVideoControl();

    void showRewardVideo();
    bool currNoRewardVideo() const;
    bool getRewardVideoStatus() const;
};
