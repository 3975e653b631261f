#pragma once

/// The state of the collect event.
class CollectActivityDataManager {
public:
    static CollectActivityDataManager* getInstance();

    /// Reloads the event after its archive was unpacked.
    void updateCollectActivityData();
};
