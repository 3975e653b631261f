#pragma once

#include <cstdint>

/// The state of the collect event.
class CollectActivityDataManager {
public:
    static CollectActivityDataManager* getInstance();

    /// Reloads the event after its archive was unpacked.
    void updateCollectActivityData();

    bool getHaveCollectActivity() const;
    int getCollectActStatus() const;
    bool iSAddCollectItemEffect();
    void updateCollectUserInfoDifficultyDegree(std::int64_t totalBet);

    bool isArmed = false;        ///< A paid spin is running, and may find an item.
    bool isCounterShown = false; ///< The machine screen shows the event's counter.
};
