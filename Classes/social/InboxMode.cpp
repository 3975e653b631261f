#include "social/InboxMode.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "rewards/NewRewardVideoControl.h"
#include "social/MailStore.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "store/Packages.h"
#include "tables/CsvUtil.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using engine::Json;

namespace {

constexpr std::size_t kMostListed = 200;

constexpr const char* kVideosStartedKey = "reward_video_watch_times";
constexpr const char* kVideoRestEndKey = "reward_video_show_time";
/// Set from the start of the welcome mail's video until its end is stored.
constexpr const char* kVideoPlayingKey = "reward_video_playing";
constexpr int kMostVideos = 4;
constexpr int kVideoRestSeconds = 600;

constexpr const char* kWelcomeMail =
    R"([{"id":-2,"title":"Welcome","type":"RewardVideo","awards":{"gems":1,"coins":1},"status":"INIT",)"
    R"("validStart":0,"validEnd":0,"udid":"test","extra":{},"content":"Hi, I am your support, Robin.\n)"
    R"(Welcome to our fantastic slots! \nGrab SUPRISE GIFTS and Spin now!"}])";

engine::Settings& settings() {
    return engine::Settings::shared();
}

bool hasPaid() {
    return settings().getBool(Purchases::kBoughtSomethingKey);
}

bool isWelcomeVideoDue() {
    return settings().getInt(kVideosStartedKey) < kMostVideos &&
           TimeUtil::getCurrentTime() >= RecordBounds::savedTime(settings().getInt64(kVideoRestEndKey));
}

InboxInfo requestRecord() {
    return {JniGameForAndroidNS::getDeviceUuid(), JniGameForAndroidNS::getVersionName()};
}

void send(const std::string& call, std::string body, HttpSender::Callback onReply = {}) {
    HttpSender::getInstance()->post(
        AppSettings::url(AppSettings::current().apiServer, "/support/v3/mail/" + call), std::move(body),
        std::move(onReply), HttpSender::Sign::Yes);
}

void onHttpRequestCompleted(const engine::HttpResponse& response) {
    InboxMode::SharedInboxMode()->saveData(response.body);
}

} // namespace

InboxMode* InboxMode::SharedInboxMode() {
    return &engine::Registry::get<InboxMode>();
}

void InboxMode::initInboxIfo() {
    if (!m_videoPlaying && settings().getBool(kVideoPlayingKey)) {
        restoreInterruptedVideo();
    }
    if (MailStore::open()) {
        if (hasPaid()) {
            deleteRewardVideoData(true);
        } else if (!MailStore::contains(Mail::kWelcomeId) && canOfferVideo() && isWelcomeVideoDue()) {
            saveRewardVideo();
        }
    }
    setHttpReauestGetData();
}

const Mail* InboxMode::getDataById(std::int64_t id) const {
    const auto found = std::ranges::find(m_mails, id, &Mail::id);
    return found == m_mails.end() ? nullptr : &*found;
}

void InboxMode::deleteDataById(std::int64_t id) {
    unlist(id);
    MailStore::erase(id);
}

void InboxMode::unlist(std::int64_t id) {
    // The lobby's badge counts the list: it hears of every mail that leaves it, not only of rebuilds.
    if (std::erase_if(m_mails, [id](const Mail& mail) { return mail.id == id; }) > 0) {
        engine::post(kMsgCountChanged);
    }
}

void InboxMode::deleteWhere(const std::function<bool(const Mail&)>& isOver) {
    for (const Mail& mail : std::vector(m_mails)) {
        if (isOver(mail)) {
            deleteDataById(mail.id);
        }
    }
}

// ---- Gifts.

InboxMode::Ids InboxMode::getAllCollectData() const {
    Ids ids;
    for (const Mail& mail : m_mails) {
        if (mail.isGift()) {
            ids.push_back(mail.id);
        }
    }
    return ids;
}

void InboxMode::collectReward(const Ids& ids) {
    // The mails are removed in one transaction with their gifts: a kill between would lose the gifts, or
    // leave them to claim again.
    const RewardMarks::Paying paying({});
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    for (const std::int64_t id : ids) {
        if (const Mail* mail = getDataById(id)) {
            coins += mail->coins;
            gems += mail->gems;
            MailStore::markUsed(id);
            deleteDataById(id);
        }
    }
    DataCenter* data = DataCenter::SharedDataCenter();
    if (coins > 0) {
        data->addTotalCoinNum(coins);
        data->saveTotalCoinNumToXml();
        m_addedCoins = true;
    }
    if (gems > 0) {
        data->addTotalDiamondNum(gems);
        data->saveTotalDiamondNumToXml();
        m_addedGems = true;
    }
    sendHttpRequestReadInbox(ids);
}

void InboxMode::updateRewardStatus(bool coins, bool gems) {
    m_addedCoins = coins;
    m_addedGems = gems;
}

// ---- Discounts.

void InboxMode::setDiscountStartTime(std::int64_t id) {
    if (const std::string key = std::to_string(id); !settings().has(key)) {
        settings().setString(key, std::to_string(TimeUtil::getCurrentTime()));
    }
}

std::int64_t InboxMode::getDisCountLeftTime(const Mail& mail) {
    const std::string key = std::to_string(mail.id);
    const std::int64_t shown =
        settings().has(key) ? TimeUtil::getCurrentTime() -
                                  RecordBounds::savedTime(StringUtil::toInt64(settings().getString(key)))
                            : 0;
    // A length that no save holds came damaged from the server, and the discount is over.
    const std::int64_t length = mail.extra["expire"].asInt64();
    return (RecordBounds::isSavedTime(length) ? length : 0) - shown;
}

void InboxMode::setDiscountData() {
    deleteWhere(
        [](const Mail& mail) { return mail.type == Mail::kDiscount && getDisCountLeftTime(mail) <= 0; });
    engine::post(kMsgCountChanged);
}

std::optional<PurchaseOffer> InboxMode::offerOf(const Mail& mail) {
    const std::int64_t extraCoins = mail.extra["coins"].asInt64();
    const std::int64_t extraGems = mail.extra["gems"].asInt64();
    const Currency goods = extraCoins > 0 ? Currency::Coins : Currency::Gems;
    // The item is one of the store's packages of the goods that the offer adds to: another would be sold at
    // no price, or pay its gems as coins.
    const std::optional<Package> package = Package::fromProduct(mail.extra["itemId"].asString());
    if ((extraCoins < 1 && extraGems < 1) || !package || package->currency != goods) {
        return std::nullopt;
    }
    const _INAPP_INFO product = package->product();
    PurchaseOffer offer{.kind = BuyKind::InboxOffer,
                        .productId = product.productId,
                        .cents = product.cents,
                        .tier = product.tier,
                        .baseAmount = product.amount,
                        .keepsBooks = false};
    if (goods == Currency::Coins) {
        offer.coins =
            withBonus(Currency::Coins, product.amount, vipBonusPercent(Currency::Coins)) + extraCoins;
        offer.goodsType = GoodsType::SaleCoins;
    } else {
        offer.gems = withBonus(Currency::Gems, product.amount, vipBonusPercent(Currency::Gems)) + extraGems;
        offer.goodsType = GoodsType::MailGems;
    }
    offer.onGranted = [id = mail.id] {
        MailStore::markUsed(id);
        sendHttpRequestReadInbox({id});
        SharedInboxMode()->deleteDataById(id);
    };
    return offer;
}

// ---- The welcome mail.

bool InboxMode::canOfferVideo() {
    return CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0 &&
           NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus();
}

void InboxMode::saveRewardVideo() {
    takeIn(kWelcomeMail, Intake::WelcomeMail);
}

void InboxMode::deleteRewardVideoData(bool force) {
    // The rest that the video's start began would take the mail before the video has paid.
    if (m_videoPlaying && !hasPaid()) {
        return;
    }
    if (force || hasPaid() || !isWelcomeVideoDue()) {
        deleteDataById(Mail::kWelcomeId);
    }
}

void InboxMode::noteVideoStarted() {
    settings().setInt(kVideosStartedKey, RecordBounds::countedOnce(settings().getInt(kVideosStartedKey)));
    settings().setInt64(kVideoRestEndKey, TimeUtil::getCurrentTime() + kVideoRestSeconds);
    settings().setBool(kVideoPlayingKey, m_videoPlaying);
    settings().flush();
    if (m_videoPlaying) {
        unlist(Mail::kWelcomeId);
    } else {
        deleteRewardVideoData(false);
    }
}

void InboxMode::noteVideoEnded() {
    if (!m_videoPlaying) {
        return;
    }
    m_videoPlaying = false;
    deleteDataById(Mail::kWelcomeId);
    RewardMarks::shared().store({kVideoPlayingKey, false});
    // The day's count and the rest that the video's start set go with the mail's removal too, which the
    // database keeps for a settings file that cannot be read: without them the mail would come back at once.
    RewardMarks::shared().store({kVideosStartedKey, std::int64_t{settings().getInt(kVideosStartedKey)}});
    RewardMarks::shared().store({kVideoRestEndKey, settings().getInt64(kVideoRestEndKey)});
}

void InboxMode::restoreInterruptedVideo() {
    engine::log::info("The game ended during the welcome mail's video; the mail is offered again");
    settings().setInt(kVideosStartedKey, std::max(0, settings().getInt(kVideosStartedKey) - 1));
    settings().setInt64(kVideoRestEndKey, 0);
    settings().setBool(kVideoPlayingKey, false);
    settings().flush();
}

// ---- The server.

void InboxMode::setHttpReauestGetData() {
    send("get", requestRecord().toJson(), onHttpRequestCompleted);
}

void InboxMode::sendHttpRequestReadInbox(const Ids& ids) {
    send("read", requestRecord().toJsonRead(ids));
}

void InboxMode::takeIn(std::string_view reply, Intake intake) {
    const Json records = Json::parse(reply).value_or(Json());
    if (!records.isArray()) {
        engine::log::debug("The mail server's reply is not a list");
        return;
    }
    // A reply is read as far as the store has room, and no further: each mail costs the database a few
    // questions, and the rest waits with the server all the same.
    const std::span<const Json> offered(
        records.items().data(), std::min(records.items().size(), std::size_t{MailStore::kMostStored}));
    Ids received;
    int stored = MailStore::count();
    auto leftWaiting = static_cast<std::int64_t>(records.items().size() - offered.size());
    for (const Json& record : offered) {
        if (!record["id"].isInteger()) {
            engine::log::debug("A mail without an id is skipped");
            continue;
        }
        const std::int64_t id = record["id"].asInt64();
        if (id == Mail::kWelcomeId && intake != Intake::WelcomeMail) {
            // Taken, it would stand for the welcome mail, and once collected keep it away for good.
            engine::log::error("A mail of the server under the welcome mail's id is refused");
            continue;
        }
        if (!Mail::awardsFit(record)) {
            // Neither kept nor confirmed: the server keeps it, and may send it again as it should be.
            engine::log::error(
                "Mail {} is refused: its awards {} and extras {} are no amounts that can be paid", id,
                record["awards"].dump(), record["extra"].dump());
            continue;
        }
        if (MailStore::wasUsed(id)) {
            engine::log::warning("Mail {} was collected before; it is not taken again", id);
        } else if (Mail::from(record) && !MailStore::contains(id)) {
            // What the inbox cannot keep is not confirmed either, so that the server keeps it: a text longer
            // than the table's column for good, and mail beyond the table's room until some is collected.
            const std::string text = record.dump();
            if (text.size() > MailStore::kLongestText) {
                engine::log::error("Mail {} is refused: its text of {} bytes is longer than the inbox keeps",
                                   id, text.size());
                continue;
            }
            if (stored >= MailStore::kMostStored && intake != Intake::WelcomeMail) {
                ++leftWaiting;
                continue;
            }
            MailStore::insert(id, text);
            ++stored;
        }
        received.push_back(id);
    }
    if (leftWaiting > 0) {
        engine::log::warning("{} mails are left with the server: the inbox keeps {} at the most", leftWaiting,
                             MailStore::kMostStored);
    }
    setInboxInfoData(getDataFromDB());
    // A confirm's reply confirmed in turn would go on for as long as the server answered with mail.
    if (intake != Intake::ConfirmReply) {
        confirmMails(received);
    }
}

void InboxMode::confirmMails(const Ids& ids) {
    if (!ids.empty()) {
        send("confirm", requestRecord().toJsonRead(ids), [](const engine::HttpResponse& response) {
            SharedInboxMode()->takeIn(response.body, Intake::ConfirmReply);
        });
    }
}

std::vector<Mail> InboxMode::getDataFromDB() {
    const std::int64_t now = GameCalendar::getCurrSystemMsesTime();
    std::vector<Mail> mails;
    for (Mail& mail : MailStore::readAll()) {
        const bool hasWindow = mail.validStart != 0 || mail.validEnd != 0;
        if (hasWindow && mail.validEnd < now) {
            MailStore::erase(mail.id);
        } else if (mail.validStart <= now && mails.size() < kMostListed) {
            mails.push_back(std::move(mail));
        }
    }
    return mails;
}

void InboxMode::setInboxInfoData(std::vector<Mail> mails) {
    m_mails = std::move(mails);
    if (m_videoPlaying) {
        std::erase_if(m_mails, [](const Mail& mail) { return mail.id == Mail::kWelcomeId; });
    }
    setDiscountData();
    setUpdataData();
    engine::post(kMsgCountChanged);
}

/// Keeps one notice of an update at the most: the latest that is newer than this app.
void InboxMode::setUpdataData() {
    const std::string running = JniGameForAndroidNS::getVersionName();
    const auto isUpdate = [](const Mail& mail) { return mail.type == Mail::kUpdate; };
    deleteWhere([&](const Mail& mail) {
        return isUpdate(mail) &&
               BaseUtil::compareStringVersion(mail.extra["targetVersion"].asString(), running) <= 0;
    });
    if (std::ranges::count_if(m_mails, isUpdate) < 2) {
        return;
    }
    const Mail latest =
        std::ranges::max(m_mails, {}, [&](const Mail& mail) { return isUpdate(mail) ? mail.validStart : 0; });
    deleteWhere(
        [&](const Mail& mail) { return isUpdate(mail) && (mail.id != latest.id || latest.validStart <= 0); });
}
