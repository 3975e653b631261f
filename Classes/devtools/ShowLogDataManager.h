#pragma once

#include <string>

/// The switch of the hidden diagnostics overlay.
// TODO(devtools): give the odds pools an `OddsOverlay`, with `OddsManager::setOverlay`.
class ShowLogDataManager {
public:
    static ShowLogDataManager* getInstance();

    void setIsShowLog(const std::string& phrase);
    bool getIsShowLog() const;
};
