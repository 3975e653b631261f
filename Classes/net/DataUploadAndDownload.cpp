#include "net/DataUploadAndDownload.h"

#include "dialogs/Notices.h"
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
#include "state/UserDataCenter.h"
#include "util/AppSettings.h"
#include "util/JniGameForAndroidNS.h"
#include "util/NumAddAndSub.h"
#include "util/TimeUtil.h"

using engine::Json;

namespace {

constexpr int kAccepted = 1;

constexpr const char* kDoubleExperienceKey = "haveDoubleExpTime";
constexpr const char* kRespinTimeKey = "haveRepeatTime";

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

/// What the reply lacks is taken from this device, so that the comparison shows it as equal.
void fillRemoteSlots(const Json& reply, const UploadData& local) {
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    RemoteUserRecord remote = user->getRemoteRecord();
    remote.deviceId = reply["decvideId"].asString(local.udid);
    remote.uuid = reply["uuid"].asString(local.uuid);
    remote.coins = reply.has("coin") ? reply["coin"].asString() : user->getCoinNum();
    remote.time = reply["savetime"].asString(local.savetime);
    remote.version = reply["version"].asString(local.version);
    remote.level = reply["level"].asInt(user->getCurrLevelNum());
    remote.vipLevel = reply["vipLevle"].asInt(local.vipLevle);
    remote.vipPoint = reply["vipPonits"].asInt(local.vipPonits);
    remote.diamond = reply["diamond"].asInt64(user->getDiamond());
    remote.experience = reply["experience"].asInt64(user->getExperVal());
    remote.reliefFundsTimes = reply["reliefFundsTimes"].asInt(local.reliefFundsTimes);
    remote.hasPurchase = reply.has("hasPurchase") ? reply["hasPurchase"].asBool() : local.hasPurchase;
    remote.doubleTimeExp = reply["doubleTimeExp"].asInt64(local.doubleTimeExp);
    remote.respinTime = reply["respinTime"].asInt64(local.respinTime);
    remote.multipWheel = reply["multipWheel"].asInt(local.multipWheel);
    user->setRemoteRecord(std::move(remote));
}

bool isSound(const RemoteUserRecord& remote) {
    return NumAddAndSub::isAmount(remote.coins) && remote.level >= 1 && remote.vipLevel >= 1 &&
           remote.vipPoint >= 0 && remote.diamond >= 0 && remote.experience >= 0 &&
           remote.reliefFundsTimes >= 0 && remote.multipWheel >= 0;
}

void storeLocally(const RemoteUserRecord& remote) {
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    user->setCoinNum(remote.coins);
    user->setCurrLevelIdx(remote.level);
    user->setVipLevel(remote.vipLevel);
    user->setVipPoints(remote.vipPoint);
    user->setDiamondNum(remote.diamond);
    user->setCurrLevelExperVal(remote.experience);

    engine::Settings& settings = engine::Settings::shared();
    settings.setInt(kReliefFundsTimesKey, remote.reliefFundsTimes);
    settings.setBool(DataCenter::kBoughtSomethingKey, remote.hasPurchase);
    settings.setInt64(kDoubleExperienceKey, remote.doubleTimeExp);
    settings.setInt64(kRespinTimeKey, remote.respinTime);
    settings.setInt(Privileges::kMultiplierWheelsKey, remote.multipWheel);
    settings.flush();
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

void DataUploadAndDownload::getPromCodeReward(std::string code) {
    const bool wasPaid = !code.empty() && code == engine::Settings::shared().getString(kPaidCodeKey);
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
    if (std::string paid = engine::Settings::shared().getString(kPaidCodeKey); !paid.empty()) {
        sendDrop(std::move(paid));
    }
}

/// Nobody waits for its reply, and an entry popup that waits for its own must not take it: an answer of any
/// kind means that the server has the drop, and the paid code is forgotten.
void DataUploadAndDownload::sendDrop(std::string code) {
    HttpSender::getInstance()->post(
        AppSettings::url(AppSettings::current().saveServer, "/codeserver/code/delCode"),
        Json::object({{"code", code}, {"gameType", kProductName}}).dump(),
        [code](const engine::HttpResponse& response) {
            engine::Settings& settings = engine::Settings::shared();
            if (response.ok() && settings.getString(kPaidCodeKey) == code) {
                settings.remove(kPaidCodeKey);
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
    const bool accepted = response.ok() && reply["errorCode"].asInt() == kAccepted;

    if (kind == RequestKind::Save) {
        if (!accepted) {
            RestoreFailLayer::open(engine::Director::get().runningScene());
        }
    } else if (!response.ok()) {
        announce(Result::NoReply);
    } else if (kind == RequestKind::Restore) {
        if (accepted) {
            fillRemoteSlots(reply, localRecord());
        }
        announce(accepted ? Result::RecordFound : Result::RecordMissing);
    } else if (kind == RequestKind::Code) {
        if (accepted) {
            promReply = response.body;
        }
        announce(accepted ? Result::CodeAccepted : Result::CodeRefused);
    }
}
