#pragma once

#include "engine/core/RefPtr.h"

#include <string>

class ShowLogLayer;

/// The switch of the hidden diagnostics overlay, which survives restarts, and the way to its live layer.
class ShowLogDataManager {
public:
    static constexpr const char* kShownKey = "is_show_my_customer_log";

    static ShowLogDataManager* getInstance();
    ShowLogDataManager();
    ~ShowLogDataManager();

    bool getIsShowLog() const { return m_isShown; }
    /// The settings' overlay phrase toggles it, if the effects are muted and the music is not. Switched on,
    /// it shows from the next screen that is built; switched off, it goes at once.
    void setIsShowLog(const std::string& phrase);

    /// The newest layer while it lives and the switch is on; otherwise null.
    ShowLogLayer* liveLayer() const;
    void setLiveLayer(ShowLogLayer* layer);

    /// For the overlay's hidden rows.
    std::string randomAdSource;
    std::string playedAdSource;

private:
    bool m_isShown;
    engine::WeakPtr<ShowLogLayer> m_layer;
};
