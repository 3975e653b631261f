#pragma once

#include <string>

/// Takes over the documents that configure the downloaded events.
class ActivityManager {
public:
    static ActivityManager* getInstance();

    /// False when the document is missing or refused.
    bool parseJsonData(const std::string& path, const std::string& eventName);
};
