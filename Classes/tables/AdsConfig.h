#pragma once

#include <string>
#include <vector>

/// The places where an ad can show.
enum class ADS_TYPE : int {
    ADS_GAME_AD = 0,  ///< "gamead": at the end of free spins.
    ADS_BACK_AD = 1,  ///< "backad": on the way back to the lobby.
    ADS_LOBBY_AD = 2, ///< "lobbyad": on return from the background.
    ADS_EVENT_AD = 3, ///< "eventad"
    ADS_LOGIN_AD = 4, ///< After the daily bonus; the table has no row for it.
    VIDEO_AD = 5,     ///< "videoad": rewarded videos.
};

/// The networks that serve one ad placement, and how often it may show.
struct AdsConfig {
    struct AdsConfigInfo {
        std::string networkName;
        int weight = 0;
    };

    int adsInterval = 40; ///< The least number of seconds between two ads.
    int totalWeight = 0;
    std::string stuffName; ///< The network to fall back on.
    std::vector<AdsConfigInfo> networkList;

    /// The order of the weight sort: heaviest first.
    static bool compareWeight(const AdsConfigInfo& first, const AdsConfigInfo& second) {
        return first.weight > second.weight;
    }

    void setAdsVecData(const std::string& networkName, int weight);
    void setAdsData(const std::string& fallbackName, int interval);
    /// Puts the heaviest network first and turns the weights into running sums; a weight of 0 stays 0.
    void sortWeight();
};
