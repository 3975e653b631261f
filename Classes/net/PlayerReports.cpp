/*
 * Sends snapshots of the player's record to the log server through the static HttpSender::report.
 * Login and logout share one builder and differ only in the trigger text, while the inconsistency
 * report goes out only when the record's own check asks for it.
 */
#include "net/PlayerReports.h"

#include "engine/io/Settings.h"
#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "util/JniGameForAndroidNS.h"

namespace PlayerReports {
namespace {

void reportUser(const char* trigger) {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    UserInfo record(JniGameForAndroidNS::getDeviceUuid(), JniGameForAndroidNS::getVersionName());
    record.level = data.getCurrLevelIdx();
    record.coin = data.getTotalCoinNum();
    record.diamond = data.getTotalDiamondNum();
    record.spins = data.getTotalSpinNum();
    record.iapCount = DataCenter::getInappPurchaseCount();
    record.iapTotal = DataCenter::getInappPurchaseTotal();
    record.trigger = trigger;
    // Read from the stored settings by key, unlike the counts above, which come from DataCenter.
    record.facebookid = engine::Settings::shared().getString(JniGameForAndroidNS::kSocialUserIdKey);
    HttpSender::report(record.toJson());
}

} // namespace

void reportLogin() {
    reportUser("login");
}

void reportLogout() {
    reportUser("logout");
}

void reportRecordIfInconsistent(const std::string& position) {
    const UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    // True means that there is something to report, so a consistent record returns here before its
    // full data is gathered.
    if (!user.checkUserInfoSendErrorLog()) {
        return;
    }
    ErrorInfo record(JniGameForAndroidNS::getDeviceUuid());
    record.errorPos = position;
    record.version = JniGameForAndroidNS::getVersionName();
    record.errorData = user.getCurrAllData();
    HttpSender::report(record.toJson());
}

} // namespace PlayerReports
