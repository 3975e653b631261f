/*
 * Collects an ad placement's networks, then sorts them and turns their weights into running sums.
 */
#include "tables/AdsConfig.h"

#include "tables/CsvTable.h"

#include <algorithm>

void AdsConfig::setAdsVecData(const std::string& networkName, int weight) {
    networkList.push_back({networkName, weight});
}

void AdsConfig::setAdsData(const std::string& fallbackName, int interval) {
    stuffName = fallbackName;
    adsInterval = interval;
}

// Weights 30, 0, 50 become 50, 80, 0 with a total of 80; a second call would sum the sums.
void AdsConfig::sortWeight() {
    std::ranges::stable_sort(networkList, &AdsConfig::compareWeight);
    totalWeight = 0;
    for (AdsConfigInfo& network : networkList) {
        if (network.weight != 0) {
            totalWeight = csv::clampToInt(std::int64_t{totalWeight} + network.weight);
            network.weight = totalWeight;
        }
    }
}
