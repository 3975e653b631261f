#pragma once

#include "tables/AdsConfig.h"

#include <cstdint>

/// Decides at each break in play whether an interstitial is shown, and from which network.
class NewAdsControl {
public:
    static NewAdsControl* SharedNewAdsControl();

    /// What a screen calls at a break. Newcomers are spared, and so is everyone while no ads are configured.
    static void atBreak(ADS_TYPE place);

    /// Shows an interstitial unless the last ad is too recent for this place.
    void adjustAppType(ADS_TYPE place);
    /// The code of the network to ask.
    int adjustAppAdsType(ADS_TYPE place) const;
    static int getStuffAdsType(const char* name);
    static int getAdsType(const AdsConfig& config, int index);

    /// Counts the pause between ads from that many seconds ahead.
    void setAdsOldTime(std::int64_t seconds);
    /// Whether that long has passed since the last ad. If so the pause starts again; if not, the refusal is
    /// counted.
    bool passesGate(int interval);

    /// Settings key: the requests refused since the last interstitial.
    static constexpr const char* kRefusalsKey = "launches_ads_times";
};
