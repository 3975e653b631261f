#pragma once

#include "social/Mail.h"
#include "store/PurchaseOffer.h"

/// The player's mail: what the server sent and has not been used, and the built-in welcome mail. The list is
/// rebuilt from the store at each reply of the server, and is empty until the first.
class InboxMode {
public:
    using Ids = std::vector<std::int64_t>;

    /// The list has changed.
    static constexpr const char* kMsgCountChanged = "inbox_num_update";
    /// Settings key: the id of the update mail whose button was pressed, for the lobby to mark as read.
    static constexpr const char* kUpdateMailKey = "update_key";

    static InboxMode* SharedInboxMode();

    /// Runs while the user record and DataCenter are being built, so it must ask for neither.
    void initInboxIfo();

    /// By ascending id; at most 200.
    const std::vector<Mail>& getInboxData() const { return m_mails; }
    /// Null when it is not listed.
    const Mail* getDataById(std::int64_t id) const;
    void deleteDataById(std::int64_t id);

    /// The listed gifts.
    Ids getAllCollectData() const;
    /// Grants, saves, deletes and marks read those that are listed.
    void collectReward(const Ids& ids);
    /// Whether a collect has granted any since the flags were last set.
    bool getIsAddCoin() const { return m_addedCoins; }
    bool getIsAddGem() const { return m_addedGems; }
    void updateRewardStatus(bool coins, bool gems);

    // Discounts. Their time runs from the first showing.

    static void setDiscountStartTime(std::int64_t id);
    static std::int64_t getDisCountLeftTime(const Mail& mail);
    /// Deletes those that have run out.
    void setDiscountData();
    /// Nothing for a discount that adds neither coins nor gems, or whose item is no package of the store
    /// that sells those. Its grant also uses the mail up.
    static std::optional<PurchaseOffer> offerOf(const Mail& mail);

    // The welcome mail, which offers a video. It leaves the list as its video starts, and the store only as
    // the video ends: in one step with the video's reward when it was watched. A run that ends during the
    // video finds the mail again at the next start, as though it had not been pressed.

    static bool canOfferVideo();
    void saveRewardVideo();
    /// Deletes it when its rules say so, or with `force`; while its video plays, only for a player who has
    /// bought.
    void deleteRewardVideoData(bool force);
    /// The lobby has started the video that the button of the mail asked for.
    void noteVideoShowing() { m_videoPlaying = true; }
    /// Counts a press of its button, once the lobby has started its video or found none, and takes it off the
    /// list for a while. Without a video it goes at once.
    void noteVideoStarted();
    /// Its video has ended, watched or not; nothing when none was playing. Called inside the
    /// `RewardMarks::Paying` that owes a watched video's reward, the mail goes with it.
    void noteVideoEnded();

    // The server.

    void setHttpReauestGetData();
    static void sendHttpRequestReadInbox(const Ids& ids);
    /// Takes in a reply: stores its valid mails, rebuilds the list, and confirms every id in it but those
    /// whose awards cannot be paid or whose text is too long, which are refused, and those that find the
    /// store full, which wait with the server. A mail that was collected or bought is not taken again, and
    /// none under the welcome mail's id, which is the game's own.
    void saveData(std::string_view reply) { takeIn(reply, Intake::MailReply); }

private:
    enum class Intake {
        MailReply,    ///< The server's answer to a get; its mail is confirmed.
        ConfirmReply, ///< Its answer to a confirm, whose mail is confirmed at the next get.
        WelcomeMail,  ///< The game's own; the only one under the welcome mail's id.
    };
    void takeIn(std::string_view reply, Intake intake);
    /// Takes a mail off the list, leaving the store as it is.
    void unlist(std::int64_t id);
    /// The listable mails of the store, by ascending id; it deletes those that have expired.
    static std::vector<Mail> getDataFromDB();
    /// Installs the list, drops the discounts and update notices that are over, and tells the lobby.
    void setInboxInfoData(std::vector<Mail> mails);
    /// Acknowledges the mails of a reply; the server sends them until it hears of them.
    static void confirmMails(const Ids& ids);
    void setUpdataData();
    void deleteWhere(const std::function<bool(const Mail&)>& isOver);

    /// When a run ends during the welcome video, gives its press back: the mail is still stored.
    static void restoreInterruptedVideo();

    std::vector<Mail> m_mails;
    /// The welcome mail's video was started in this run and has not ended.
    bool m_videoPlaying = false;
    bool m_addedCoins = false;
    bool m_addedGems = false;
};
