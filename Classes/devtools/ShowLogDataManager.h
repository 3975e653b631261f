#pragma once

#include <string>

/// The switch of the hidden diagnostics overlay.
class ShowLogDataManager {
public:
    static ShowLogDataManager* getInstance();

    void setIsShowLog(const std::string& phrase);
    bool getIsShowLog() const;
};
