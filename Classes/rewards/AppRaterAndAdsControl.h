#pragma once

/// Decides at a launch whether to ask for a rating, and has a plain time gate for interstitials.
class AppRaterAndAdsControl {
public:
    /// Settings keys: the player has rated or declined for good; and when the player last said "later".
    static constexpr const char* kAnsweredKey = "rater_succeed_nothanks";
    static constexpr const char* kLaterTimeKey = "day_later_time";

    static AppRaterAndAdsControl* SharedAppRaterAndAdsControl();

    /// Asks at the first launch, and then after five more or a day after "later". True when it asked.
    bool appRaterLaunched();
    void appAdsLaunchedTimes(int place, bool longGap);
};
