/*
 * Keeps the friends and invitable friends of the signed-in account, the selection among them, and
 * the record of what a social dialog was asked to send. Lists are fetched once per account, then
 * filtered by mode and search. Sending takes two steps: askDialog() notes the ids, and setInvite()
 * or setSendGift() takes them back with the outcome, reports them to the game's server and clears
 * the selection. Changes are announced by messages, which the layer answers by reading the state
 * again.
 */
#include "social/InviteMode.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Credentials.h"
#include "engine/io/Http.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using engine::Json;
namespace host = JniGameForAndroidNS;

namespace {

engine::Settings& settings() {
    return engine::Settings::shared();
}

std::string accessToken() {
    return engine::Credentials::shared().get(host::kSocialTokenEntry);
}

bool lists(const InviteMode::Friends& friends, const std::string& id) {
    return std::ranges::find(friends, id, &Friend::id) != friends.end();
}

/// An id is also the settings key of its friend's gift time, so only the network's numbers will do for that.
bool isUserId(const std::string& id) {
    return !id.empty() && BaseUtil::strIsNum(id);
}

/// The name on one line: a control character would break the row's label over lines or draw as a box.
std::string oneLine(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
    // Outer spaces go too, including those that replaced control characters: in "  Ann " the first
    // letter is at 2 and the last at 4, so 3 characters are kept. A name of nothing but spaces
    // becomes empty.
    const std::size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

/// The first page of friends, as many as were asked for. An entry without an id, or with one that a friend
/// before it has, is left out: a selection is kept by id. So is an id with a comma in it, which the dialog
/// would read as two friends where the row shows one.
InviteMode::Friends readFriends(const Json& entries) {
    InviteMode::Friends friends;
    for (const Json& entry : entries.items()) {
        const std::string id = entry["id"].asString();
        if (friends.size() == InviteMode::kPageSize) {
            break;
        }
        // The type is checked as well as the text, so an id sent as a number is left out.
        if (entry["id"].isString() && entry["name"].isString() && !id.empty() &&
            id.find(',') == std::string::npos && !lists(friends, id)) {
            friends.push_back(
                {id, oneLine(entry["name"].asString()), entry["picture"]["data"]["url"].asString()});
        }
    }
    return friends;
}

Json accountReport() {
    return Json::object({{"udid", host::getDeviceUuid()},
                         {"productId", kProductName},
                         {"facebookId", settings().getString(host::kSocialUserIdKey)},
                         {"facebookToken", accessToken()},
                         {"facebookName", settings().getString(host::kSocialNameKey)}});
}

Json sendingReport(const std::vector<std::string>& receivers) {
    return accountReport().set("to", Json::array(Json::Array(receivers.begin(), receivers.end())));
}

void report(const std::string& call, const Json& body) {
    // The callback is left empty: nothing here waits for the answer or repeats a failed report.
    HttpSender::getInstance()->post(
        AppSettings::url(AppSettings::current().apiServer, "/support/v3/facebook/" + call), body.dump(), {},
        HttpSender::Sign::Yes);
}

} // namespace

InviteMode* InviteMode::SharedInviteMode() {
    return &engine::Registry::get<InviteMode>();
}

// ---- The lists.

void InviteMode::initFriends() {
    fetch(&InviteMode::m_friends, "88", "friends", "friends.limit(50){id,name,picture}");
}

void InviteMode::initInviteableFriends() {
    fetch(&InviteMode::m_invitable, "99", "invitable_friends", "invitable_friends.limit(50)");
}

void InviteMode::fetch(Fetched InviteMode::*target, const char* tag, const char* member, const char* fields) {
    // Only a received list stops the request. While one is still under way, a second call sends
    // another, and the reply handler sorts that out.
    if ((this->*target).received) {
        return;
    }
    // The account number is captured at sending and compared on reply, so friends of an account
    // that has since been left are not stored under the next one.
    const auto onHttpRequestCompleted = [target, member,
                                         account = m_account](const engine::HttpResponse& response) {
        InviteMode* mode = SharedInviteMode();
        Fetched& fetched = mode->*target;
        // The order of the tests matters: the exchange runs only for a good reply to the current
        // account. A failed request thus leaves the list open for another try, and of two good
        // replies the first is kept.
        if (!response.ok() || mode->m_account != account || std::exchange(fetched.received, true)) {
            return;
        }
        if (const std::optional<Json> reply = Json::parse(response.body)) {
            fetched.list = readFriends((*reply)[member]["data"]);
        }
    };
    HttpSender::getInstance()->post(AppSettings::url(AppSettings::current().socialServer, "/me?"),
                                    fmt::sprintf("access_token=%s&fields=%s", accessToken(), fields),
                                    onHttpRequestCompleted, HttpSender::Sign::No, tag);
}

void InviteMode::setHttpReauestSynUserFBInfo() const {
    report("connect", accountReport());
}

void InviteMode::updateInviteMode() {
    // Makes replies still under way for the old account count as foreign in fetch().
    ++m_account;
    // An outcome that arrives later from a dialog of the old account is then ignored by
    // takeAsked().
    m_asked = Dialog::None;
    m_askedIds.clear();
    // This also resets the received marks, so that the next account's lists are fetched.
    m_friends = m_invitable = {};
    m_found.clear();
    m_selected.clear();
    clearFBLocalInfo();
}

void InviteMode::clearFBLocalInfo() {
    engine::Credentials::shared().remove(host::kSocialTokenEntry);
    settings().setString(host::kSocialUserIdKey, "");
    settings().setString(host::kSocialNameKey, "");
    settings().flush();
}

bool InviteMode::isGifting() const {
    return m_mode == InviteModeType::INVITE_MODE_GIFT || m_mode == InviteModeType::INVITE_MODE_GIFT_SEARCH;
}

bool InviteMode::isSearching() const {
    return m_mode == InviteModeType::INVITE_MODE_INVITE_SEARCH ||
           m_mode == InviteModeType::INVITE_MODE_GIFT_SEARCH;
}

void InviteMode::updateSearchData(const std::string& text) {
    const std::string wanted = BaseUtil::CustomerTolower(text);
    // A copy of the mode's whole list, not of the last result, so a shorter text can bring back
    // friends that a longer one had removed. The selection is left as it is.
    m_found = getModeData();
    std::erase_if(m_found, [&](const Friend& person) {
        return !StringUtil::contains(BaseUtil::CustomerTolower(person.name), wanted);
    });
    updateSelectAllStatus();
}

// ---- The selection.

bool InviteMode::isSelected(const std::string& id) const {
    return std::ranges::find(m_selected, id) != m_selected.end();
}

void InviteMode::saveSelectData(const std::string& id) {
    const auto person = std::ranges::find(getModeData(), id, &Friend::id);
    // Refuses an id that is not in the mode's list, one that cannot be sent to, and one already
    // selected, which keeps the selection free of duplicates.
    if (person != getModeData().end() && canBeSentTo(*person) && !isSelected(id)) {
        m_selected.push_back(id);
        updateSelectAllStatus();
    }
}

void InviteMode::delSelectData(const std::string& id) {
    if (std::erase(m_selected, id) > 0) {
        updateSelectAllStatus();
    }
}

void InviteMode::setSelectAll(bool all) {
    // Everything is dropped, even friends that a search is hiding; only those shown are then
    // added. Selecting all within a search therefore narrows the selection to its results.
    m_selected.clear();
    for (const Friend& person : getData()) {
        if (all && canBeSentTo(person) && !isSelected(person.id)) {
            m_selected.push_back(person.id);
        }
    }
    updateSelectAllStatus();
}

std::vector<std::string> InviteMode::getSelectData() const {
    std::vector<std::string> ids = m_selected;
    // Selected friends that are not shown stay in m_selected but are not handed out. With 1, 2 and
    // 3 selected and a search showing only 2, the result is 2, and the others return when the
    // search ends.
    std::erase_if(ids, [this](const std::string& id) { return !lists(getData(), id); });
    return ids;
}

void InviteMode::updateSelectAllStatus() const {
    // Friends who cannot be sent to do not hold the tick back: with one selected and another
    // barred, all counts as selected. The first test is needed because all_of is true for an empty
    // list, and for one in which everybody is barred.
    const bool all = !getSelectData().empty() && std::ranges::all_of(getData(), [this](const Friend& person) {
        return isSelected(person.id) || !canBeSentTo(person);
    });
    engine::post(kMsgSelectAllStatus, all ? engine::Payload(1) : engine::Payload());
}

// ---- Sending.

bool InviteMode::isValidFriendSendGift(const std::string& id) {
    // The gift time is stored under the friend's id itself. Date strings are compared, not the
    // hours passed, so a gift sent late one day does not block one early on the next.
    const std::int64_t sent = StringUtil::toInt64(settings().getString(id));
    return isUserId(id) && TimeUtil::getFormatedDateString(sent) !=
                               TimeUtil::getFormatedDateString(TimeUtil::getCurrentTime());
}

std::vector<std::string> InviteMode::askDialog(Dialog dialog) {
    std::vector<std::string> ids = getSelectData();
    // Without receivers no dialog opens, so an earlier question that still awaits its outcome must
    // not be overwritten.
    if (!ids.empty()) {
        m_asked = dialog;
        // Kept apart from the selection, which the player may change before the outcome comes; the
        // outcome stands for these ids.
        m_askedIds = ids;
    }
    return ids;
}

std::optional<std::vector<std::string>> InviteMode::takeAsked(Dialog dialog) {
    if (m_asked != dialog) {
        // A second outcome of one dialog, or one of none: it would stand for friends not sent to.
        engine::log::warning("An outcome of the social dialog that was not asked for is ignored");
        return std::nullopt;
    }
    m_asked = Dialog::None;
    return std::exchange(m_askedIds, {});
}

void InviteMode::setInvite(bool ok) {
    // Taken before ok is looked at, so a cancelled or failed dialog also closes its question and
    // cannot be answered twice.
    const std::optional<std::vector<std::string>> asked = takeAsked(Dialog::Invite);
    if (ok && asked) {
        const std::vector<std::string>& invited = *asked;
        // The search result is a separate copy, so the invited friends have to leave it as well,
        // or a search in progress would go on showing them.
        for (Friends* friends : {&m_invitable.list, &m_found}) {
            std::erase_if(*friends, [&](const Friend& person) {
                return std::ranges::find(invited, person.id) != invited.end();
            });
        }
        synUserFBInviteInfo(invited);
        finishSending();
        const Json sender = Json::object(
            {{"udid", host::getDeviceUuid()}, {"fb_id", settings().getString(host::kSocialUserIdKey)}});
        host::jniAdjustEventTrack("b1y5hw", sender.dump());
    }
    updateSelectAllStatus();
}

void InviteMode::setSendGift(bool ok) {
    const std::optional<std::vector<std::string>> asked = takeAsked(Dialog::Gift);
    if (ok && asked) {
        const std::vector<std::string>& receivers = *asked;
        for (const std::string& id : receivers) {
            // The lists can have changed since the dialog was asked, so a time is noted only for
            // ids that are still friends.
            if (lists(m_friends.list, id)) {
                setSendGiftTime(id);
            }
        }
        // One flush after the loop writes all the gift times together, before the gift is reported
        // and the rows are redrawn from them.
        settings().flush();
        sendGift(receivers);
        finishSending();
    }
    // Runs for every outcome, so the tick is brought up to date even when nothing was sent.
    updateSelectAllStatus();
}

void InviteMode::setSendGiftTime(const std::string& id) {
    if (isUserId(id)) {
        settings().setString(id, std::to_string(TimeUtil::getCurrentTime()));
    }
}

void InviteMode::synUserFBInviteInfo(const std::vector<std::string>& invited) {
    // Without a token the invitation is not reported, though the friends have already left the
    // lists.
    if (!accessToken().empty()) {
        report("invite", sendingReport(invited));
    }
}

void InviteMode::sendGift(const std::vector<std::string>& receivers) const {
    // The type is the one last given to setGiftType(), which the layer calls just before it opens
    // the dialog.
    report("gift", sendingReport(receivers).set("itemType", m_giftType));
}

void InviteMode::finishSending() {
    // Cleared before the message goes out, because its observers rebuild their rows from the
    // selection. Callers must have updated lists and gift times by then for the same reason.
    m_selected.clear();
    engine::post(kMsgFriendsChanged);
}
