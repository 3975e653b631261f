#pragma once

/// Decides when an interstitial is shown.
class NewAdsControl {
public:
    static NewAdsControl* SharedNewAdsControl();

    void adjustAppType(int place);
};
