#pragma once

#include <string>

/// Rewards that are opened through community links.
class FBCommunityMode {
public:
    static FBCommunityMode* SharedFBCommunityMode();

    void onFBCommunity(const std::string& link);
};
