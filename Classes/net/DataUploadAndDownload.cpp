#include "net/DataUploadAndDownload.h"

#include "dialogs/Notices.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "outcome/OutcomeRecords.h"
#include "rewards/Privileges.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "state/UserDataCenter.h"
#include "util/AppSettings.h"
#include "util/JniGameForAndroidNS.h"
#include "util/NumAddAndSub.h"
#include "util/TimeUtil.h"

#include <functional>
#include <utility>

using engine::Json;

namespace {

constexpr int kAccepted = 1;

constexpr const char* kDoubleExperienceKey = "haveDoubleExpTime";
constexpr const char* kRespinTimeKey = "haveRepeatTime";

/// The number 1 as "errorCode", written as an integer or as a real: 1.5 would be cut to it, and a text or a
/// flag is no number at all.
bool isAccepted(const engine::HttpResponse& response, const Json& reply) {
    const Json& code = reply["errorCode"];
    return response.ok() && code.isNumber() && code.asDouble() == kAccepted;
}

bool isAccepted(const engine::HttpResponse& response) {
    return isAccepted(response, Json::parse(response.body).value_or(Json()));
}

void announce(DataUploadAndDownload::Result result) {
    engine::post(DataUploadAndDownload::kMsgRequestCompleted, result);
}

void reportComparison(const char* direction, const std::string& local, const std::string& remote = "{}") {
    SaveDataInfo comparison(JniGameForAndroidNS::getDeviceUuid());
    comparison.dataType = direction;
    comparison.localData = local;
    comparison.remoteData = remote;
    HttpSender::report(comparison.toJson());
}

/// Reads a restored record member by member. A member that the reply lacks is this device's value, so that
/// the comparison shows it as equal; one that it has must be of its type and within what the record can hold
/// and the tables allow, or the whole record is refused.
class RestoredRecord {
public:
    explicit RestoredRecord(const Json& reply) : m_reply(reply) {}

    /// Texts are shown as they stand on the comparison, and sent back in reports.
    std::string text(const char* key, std::string absent,
                     const std::function<bool(std::string_view)>& isSound = {}) {
        constexpr std::size_t kLongestText = 64;
        const Json& member = m_reply[key];
        if (!m_reply.has(key)) {
            return absent;
        }
        if (!member.isString() || member.asString().size() > kLongestText ||
            (isSound && !isSound(member.asString()))) {
            refuse(key, member);
            return absent;
        }
        return member.asString();
    }

    template <class Number>
    Number number(const char* key, Number absent, const std::function<bool(std::int64_t)>& isSound) {
        const Json& member = m_reply[key];
        if (!m_reply.has(key)) {
            return absent;
        }
        const std::int64_t value = member.asInt64();
        if (!member.isInteger() || !std::in_range<Number>(value) || !isSound(value)) {
            refuse(key, member);
            return absent;
        }
        return static_cast<Number>(value);
    }

    /// The members refused, with what they held; empty when the record is sound.
    const std::string& faults() const { return m_faults; }

private:
    void refuse(const char* key, const Json& member) {
        constexpr std::size_t kShown = 40;
        m_faults +=
            fmt::format("{}{} = {}", m_faults.empty() ? "" : ", ", key, member.dump().substr(0, kShown));
    }

    const Json& m_reply;
    std::string m_faults;
};

bool isNotNegative(std::int64_t value) {
    return value >= 0;
}

/// Fills the remote slots, or refuses the record whole and leaves them as they were. A record saved under
/// another id than `askedId` is another player's, or an answer to an earlier request: taking it over would
/// hand the player someone else's game, and then delete the one asked for.
bool fillRemoteSlots(const Json& reply, const UploadData& local, const std::string& askedId) {
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    const RecordBounds bounds = RecordBounds::current();
    RestoredRecord read(reply);
    RemoteUserRecord remote = user->getRemoteRecord();
    remote.deviceId = read.text("decvideId", local.udid);
    remote.uuid = read.text("uuid", local.uuid, [&](std::string_view uuid) { return uuid == askedId; });
    remote.coins = read.text("coin", user->getCoinNum(), RecordBounds::isCoins);
    remote.time = read.text("savetime", local.savetime);
    remote.version = read.text("version", local.version);
    remote.level = read.number("level", user->getCurrLevelNum(),
                               [&](std::int64_t level) { return bounds.isLevel(level); });
    remote.vipLevel =
        read.number("vipLevle", local.vipLevle, [&](std::int64_t level) { return bounds.isVipLevel(level); });
    remote.vipPoint = read.number("vipPonits", local.vipPonits, RecordBounds::isVipPoints);
    remote.diamond = read.number("diamond", user->getDiamond(), RecordBounds::isGems);
    remote.experience = read.number("experience", user->getExperVal(), [&](std::int64_t experience) {
        return bounds.isExperience(remote.level, experience);
    });
    remote.reliefFundsTimes = read.number("reliefFundsTimes", local.reliefFundsTimes, isNotNegative);
    remote.hasPurchase = reply.has("hasPurchase") ? reply["hasPurchase"].asBool() : local.hasPurchase;
    // The boosts' ends are the device's own times, which the record carries in 64 bits.
    remote.doubleTimeExp = read.number("doubleTimeExp", local.doubleTimeExp, RecordBounds::isDeviceTime);
    remote.respinTime = read.number("respinTime", local.respinTime, RecordBounds::isDeviceTime);
    remote.multipWheel = read.number("multipWheel", local.multipWheel, isNotNegative);
    if (!read.faults().empty()) {
        engine::log::error("The restored record is refused: {}", read.faults());
        return false;
    }
    user->setRemoteRecord(std::move(remote));
    return true;
}

bool isSound(const RemoteUserRecord& remote) {
    const RecordBounds bounds = RecordBounds::current();
    return RecordBounds::isCoins(remote.coins) && bounds.isLevel(remote.level) &&
           bounds.isVipLevel(remote.vipLevel) && RecordBounds::isVipPoints(remote.vipPoint) &&
           RecordBounds::isGems(remote.diamond) && bounds.isExperience(remote.level, remote.experience) &&
           remote.reliefFundsTimes >= 0 && remote.multipWheel >= 0 &&
           RecordBounds::isDeviceTime(remote.doubleTimeExp) && RecordBounds::isDeviceTime(remote.respinTime);
}

void storeLocally(const RemoteUserRecord& remote) {
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    // One write for the record, the boosts, the relief count, the purchase mark and the wheels: a game ended
    // in the middle keeps this device's record whole or has the restored one whole, never the restored coins
    // with this device's level, boosts or wheels.
    const RewardMarks::Paying together({});
    SqlBatch record;
    user->setCoinNum(remote.coins, record);
    user->setCurrLevelIdx(remote.level, record);
    user->setDiamondNum(remote.diamond, record);
    user->setCurrLevelExperVal(remote.experience, record);
    RewardMarks::shared().hold(record);
    user->setVipLevel(remote.vipLevel);
    user->setVipPoints(remote.vipPoint);
    DataCenter::restoreBoostEnds(remote.respinTime, remote.doubleTimeExp);
    // Kept with the payment, as a given reward's marks are: a settings file that could not be read later
    // brings back the restored wheels and purchase, not this device's.
    RewardMarks::shared().keep({{kReliefFundsTimesKey, std::int64_t{remote.reliefFundsTimes}},
                                {std::string(DataCenter::kBoughtSomethingKey), remote.hasPurchase},
                                {Privileges::kMultiplierWheelsKey, std::int64_t{remote.multipWheel}}});
}

/// The amounts of a gift, decimal texts that may be left out: each one that the reply has must be an amount
/// that the record can hold, and the gems with the player's own.
bool isSoundGift(const Json& reply) {
    std::string faults;
    const auto amount = [&](const char* key, bool isGems) {
        const Json& member = reply[key];
        if (!reply.has(key)) {
            return;
        }
        // Granted as 64-bit numbers.
        const std::string text = member.asString();
        const std::int64_t amount = NumAddAndSub::toInt64(text);
        const bool fits =
            member.isString() && RecordBounds::isCoins(text) && RecordBounds::isGems(amount) &&
            (!isGems || RecordBounds::isGems(DataCenter::SharedDataCenter()->getTotalDiamondNum() + amount));
        if (!fits) {
            faults += fmt::format("{}{} = {}", faults.empty() ? "" : ", ", key, member.dump().substr(0, 40));
        }
    };
    amount("moneyNum", false);
    amount("gemNum", true);
    if (!faults.empty()) {
        engine::log::error("The gift of a code is refused: {}", faults);
    }
    return faults.empty();
}

UploadData asUploadData(const RemoteUserRecord& remote) {
    UploadData record(JniGameForAndroidNS::getDeviceUuid());
    record.uuid = remote.uuid;
    record.version = remote.version;
    record.coin = remote.coins;
    record.savetime = remote.time;
    record.level = remote.level;
    record.diamond = remote.diamond;
    record.experience = remote.experience;
    record.vipLevle = remote.vipLevel;
    record.vipPonits = remote.vipPoint;
    record.hasPurchase = remote.hasPurchase;
    record.reliefFundsTimes = remote.reliefFundsTimes;
    record.doubleTimeExp = remote.doubleTimeExp;
    record.respinTime = remote.respinTime;
    record.multipWheel = remote.multipWheel;
    record.goldCard = remote.goldScratchCard;
    record.silverCard = remote.silverScratchCard;
    record.copperCard = remote.copperScratchCard;
    return record;
}

} // namespace

DataUploadAndDownload* DataUploadAndDownload::getInstance() {
    return &engine::Registry::get<DataUploadAndDownload>();
}

void DataUploadAndDownload::initSaveGameID() {
    ownSaveGameId = UserDataCenter::getSaveGameId();
}

UploadData DataUploadAndDownload::localRecord() const {
    const DataCenter* data = DataCenter::SharedDataCenter();
    const UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    const engine::Settings& settings = engine::Settings::shared();

    UploadData record(JniGameForAndroidNS::getDeviceUuid());
    record.uuid = ownSaveGameId;
    record.version = JniGameForAndroidNS::getVersionName();
    record.coin = data->getTotalCoinNum();
    record.savetime = TimeUtil::getFormatedTimeString(TimeUtil::getCurrentTime());
    record.level = data->getCurrLevelIdx();
    record.diamond = data->getTotalDiamondNum();
    record.experience = data->getCurrLevelExper();
    record.vipLevle = user->getVipLevel();
    record.vipPonits = user->getVipPoints();
    record.hasPurchase = settings.getBool(DataCenter::kBoughtSomethingKey);
    record.reliefFundsTimes = settings.getInt(kReliefFundsTimesKey);
    record.doubleTimeExp = settings.getInt64(kDoubleExperienceKey);
    record.respinTime = settings.getInt64(kRespinTimeKey);
    record.multipWheel = settings.getInt(Privileges::kMultiplierWheelsKey);
    return record;
}

void DataUploadAndDownload::uploadUserData() {
    UploadData record = localRecord();
    record.gameType = kProductName;
    const std::string body = record.toJson();
    send(RequestKind::Save, "/backsserver/server/saveData", body);
    reportComparison("upload", body);
}

void DataUploadAndDownload::downloadUserData() {
    send(RequestKind::Restore, "/backsserver/server/resetGameData", getBuffer());
}

void DataUploadAndDownload::deleteUserData() {
    send(RequestKind::Delete, "/backsserver/server/delGameData", getBuffer());
}

bool DataUploadAndDownload::takeOverRemoteRecord() {
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    const RemoteUserRecord remote = user->getRemoteRecord();
    if (!isSound(remote)) {
        engine::log::error("The restored record is not taken over: it holds a value out of range");
        return false;
    }
    const std::string replaced = localRecord().toJson();
    storeLocally(remote);
    reportComparison("download", replaced, asUploadData(remote).toJson());
    user->initUserDataCenter();
    DataCenter::SharedDataCenter()->initGameData();
    deleteUserData();
    return true;
}

namespace {

/// The codes paid and not yet dropped, in the order they were paid.
std::vector<std::string> paidCodes() {
    const std::string stored = engine::Settings::shared().getString(DataUploadAndDownload::kPaidCodeKey);
    const std::optional<Json> list = Json::parse(stored);
    if (!list || !list->isArray()) {
        return stored.empty() ? std::vector<std::string>() : std::vector<std::string>{stored};
    }
    std::vector<std::string> codes;
    for (const Json& code : list->items()) {
        if (code.isString() && !code.asString().empty()) {
            codes.push_back(code.asString());
        }
    }
    return codes;
}

std::string storedForm(const std::vector<std::string>& codes) {
    Json list = Json::array();
    for (const std::string& code : codes) {
        list.push(code);
    }
    return codes.empty() ? std::string() : list.dump();
}

} // namespace

std::string DataUploadAndDownload::paidCodesWith(const std::string& code) {
    std::vector<std::string> codes = paidCodes();
    if (std::ranges::find(codes, code) == codes.end()) {
        codes.push_back(code);
    }
    return storedForm(codes);
}

void DataUploadAndDownload::getPromCodeReward(std::string code) {
    const std::vector<std::string> paid = paidCodes();
    const bool wasPaid = !code.empty() && std::ranges::find(paid, code) != paid.end();
    dropPaidCode();
    promCode = std::move(code);
    if (wasPaid) {
        announce(Result::CodeRefused);
        return;
    }
    send(RequestKind::Code, "/codeserver/code/useCode", getCode());
}

void DataUploadAndDownload::deletePromCode() {
    sendDrop(promCode);
}

void DataUploadAndDownload::dropPaidCode() {
    for (std::string& code : paidCodes()) {
        sendDrop(std::move(code));
    }
}

/// Nobody waits for its reply, and an entry popup that waits for its own must not take it. Only the server's
/// acceptance forgets the paid code: a server that refuses the drop may still hold the code as unused, and
/// would pay it again.
void DataUploadAndDownload::sendDrop(std::string code) {
    HttpSender::getInstance()->post(
        AppSettings::url(AppSettings::current().saveServer, "/codeserver/code/delCode"),
        Json::object({{"code", code}, {"gameType", kProductName}}).dump(),
        [code](const engine::HttpResponse& response) {
            std::vector<std::string> codes = paidCodes();
            if (isAccepted(response) && std::erase(codes, code) > 0) {
                engine::Settings& settings = engine::Settings::shared();
                if (codes.empty()) {
                    settings.remove(kPaidCodeKey);
                } else {
                    settings.setString(kPaidCodeKey, storedForm(codes));
                }
                settings.flush();
            }
        });
}

std::string DataUploadAndDownload::getBuffer() const {
    UploadData record(JniGameForAndroidNS::getDeviceUuid());
    record.uuid = restoreSaveGameId;
    record.gameType = kProductName;
    return record.toJson();
}

std::string DataUploadAndDownload::getCode() const {
    return Json::object({{"code", promCode}, {"gameType", kProductName}}).dump();
}

void DataUploadAndDownload::send(RequestKind kind, const char* path, std::string body) {
    HttpSender::getInstance()->post(AppSettings::url(AppSettings::current().saveServer, path),
                                    std::move(body), [kind](const engine::HttpResponse& response) {
                                        getInstance()->onHttpRequestCompleted(kind, response);
                                    });
}

void DataUploadAndDownload::onHttpRequestCompleted(RequestKind kind, const engine::HttpResponse& response) {
    const Json reply = Json::parse(response.body).value_or(Json());
    const bool accepted = isAccepted(response, reply);

    if (kind == RequestKind::Save) {
        if (!accepted) {
            RestoreFailLayer::open(engine::Director::get().runningScene());
        }
    } else if (!response.ok()) {
        announce(Result::NoReply);
    } else if (kind == RequestKind::Restore) {
        if (!accepted) {
            announce(Result::RecordMissing);
        } else {
            announce(fillRemoteSlots(reply, localRecord(), restoreSaveGameId) ? Result::RecordFound
                                                                              : Result::ReplyRefused);
        }
    } else if (kind == RequestKind::Code) {
        if (!accepted) {
            announce(Result::CodeRefused);
        } else if (!isSoundGift(reply)) {
            // Nothing is granted and the code is not dropped: the server still holds it.
            announce(Result::ReplyRefused);
        } else {
            promReply = response.body;
            announce(Result::CodeAccepted);
        }
    }
}
