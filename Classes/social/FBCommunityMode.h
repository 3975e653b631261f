#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Presents that are opened through links on the game's community page. One link is pending at a time, each
/// pays once on a device, and only links to the community server are followed.
class FBCommunityMode {
public:
    /// To the lobby: close any community popup; show it now.
    static constexpr const char* kMsgClosePopup = "fbcommunity_layer_clean";
    static constexpr const char* kMsgShowPopup = "fbcommunity_called_game";

    struct Present {
        bool isGems = false;
        std::int64_t amount = 0;
    };

    static FBCommunityMode* SharedFBCommunityMode();

    /// Drops the pending link, uncredited, for this one. An empty link only closes the popup.
    void onFBCommunity(const std::string& link);
    /// Whether the popup has something to say: a present waits, or the pending link is used up.
    bool isHaveReward() const;
    const std::optional<Present>& getReward() const { return m_present; }
    /// Credits and confirms the present, if any, and closes the link for good.
    void addReward();

    static bool isValidGetReward(const std::string& link);

private:
    /// Asks the pending link's server for its present.
    void getFacebookReward();
    /// Tells the server of a credited link that it has been used.
    static void confirmGetReward(const std::string& link);
    void paraseData(const std::string& body);

    std::string m_link;
    std::optional<Present> m_present;
};
