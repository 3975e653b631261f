#pragma once

#include <map>
#include <string>
#include <vector>

/// The player's mail.
class InboxMode {
public:
    static InboxMode* SharedInboxMode();

    /// Runs while the user record and DataCenter are being built, so it must ask for neither.
    void initInboxIfo();
    /// Puts the built-in video mail into the inbox.
    void saveRewardVideo();

    std::vector<std::map<std::string, std::string>> getInboxData() const;
};
