#pragma once

#include <optional>
#include <string>
#include <vector>

struct Friend {
    std::string id; ///< For one who can be invited, the network's invitation token.
    std::string name;
    std::string pictureUrl;
};

/// The tabs of the friends popup, each with its search state.
enum class InviteModeType {
    INVITE_MODE_GIFT = 3,
    INVITE_MODE_INVITE = 4,
    INVITE_MODE_INVITE_SEARCH = 5,
    INVITE_MODE_GIFT_SEARCH = 6
};

/// The player's friends on the social network, those who can be invited, and the selection among them. A
/// friend can be sent one gift a calendar day. The server decides what the receivers get.
class InviteMode {
public:
    using Friends = std::vector<Friend>;
    /// The friends that a list asks the network for, and the most that its reply is read for.
    static constexpr std::size_t kPageSize = 50;

    /// With 1 when all are selected, else with nothing.
    static constexpr const char* kMsgSelectAllStatus = "invite_update_select_all_status";
    /// An invitation or a gift has gone out.
    static constexpr const char* kMsgFriendsChanged = "invite_update_friends";

    static InviteMode* SharedInviteMode();

    // The lists. Each is asked for until a reply has come.

    void initFriends();
    void initInviteableFriends();
    /// Tells the game's server whose social account this is.
    void setHttpReauestSynUserFBInfo() const;
    /// Forgets the lists and the account, after a log-out or a failed log-in, and the replies and the
    /// dialog's outcome still on their way for it. The gift times stay.
    void updateInviteMode();
    /// Forgets the social account: its token, id and name.
    static void clearFBLocalInfo();

    InviteModeType getModeType() const { return m_mode; }
    void setModeType(InviteModeType mode) { m_mode = mode; }
    bool isGifting() const;
    bool isSearching() const;
    /// The mode's whole list, and the part of it that shows.
    const Friends& getModeData() const { return isGifting() ? m_friends.list : m_invitable.list; }
    const Friends& getData() const { return isSearching() ? m_found : getModeData(); }
    /// Finds the names that contain the text, in any letter case; an empty text finds all.
    void updateSearchData(const std::string& text);

    // The selection.

    bool isSelected(const std::string& id) const;
    void saveSelectData(const std::string& id);
    void delSelectData(const std::string& id);
    /// All that show and can be sent to, or none.
    void setSelectAll(bool all);
    /// Whom a press of the send button goes to: the selected among those that show.
    std::vector<std::string> getSelectData() const;
    void updateSelectAllStatus() const;

    // Sending. The two setters take the outcome of the host's dialog.

    enum class Dialog { None, Invite, Gift };
    /// Hands the selected among those that show to the host's dialog: its outcome applies to them, once.
    /// Empty, and nothing is asked, without any.
    std::vector<std::string> askDialog(Dialog dialog);

    static bool isValidFriendSendGift(const std::string& id);
    /// Starts the friend's day without another gift.
    static void setSendGiftTime(const std::string& id);
    void setGiftType(std::string type) { m_giftType = std::move(type); }
    void setInvite(bool ok);
    void setSendGift(bool ok);

private:
    struct Fetched {
        Friends list;
        bool received = false;
    };

    void fetch(Fetched InviteMode::*target, const char* tag, const char* member, const char* fields);
    bool canBeSentTo(const Friend& person) const { return !isGifting() || isValidFriendSendGift(person.id); }
    /// The reports to the game's server of whom the player invited or sent a gift.
    static void synUserFBInviteInfo(const std::vector<std::string>& invited);
    void sendGift(const std::vector<std::string>& receivers) const;
    /// Those handed to the dialog whose outcome this is; nothing for an outcome of no dialog asked.
    std::optional<std::vector<std::string>> takeAsked(Dialog dialog);
    void finishSending();

    Fetched m_friends;
    Fetched m_invitable;
    /// Counts the accounts forgotten: a list asked for before one was is not this account's.
    int m_account = 0;
    Friends m_found;
    std::vector<std::string> m_selected;
    Dialog m_asked = Dialog::None;
    std::vector<std::string> m_askedIds;
    InviteModeType m_mode = InviteModeType::INVITE_MODE_GIFT;
    std::string m_giftType;
};
