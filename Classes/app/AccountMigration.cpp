/*
 * Runs a two-step exchange with the migration service: a check, then a sync that reports the
 * player's progress. Both go through `send`, which signs and posts the body, starts a time-out and
 * passes a usable reply to the given handler. What the check learns is kept in members until the
 * sync's reply lets the panel be built from it. Each path that does not end in the panel goes to
 * `stay`, which takes the node off the stage and calls the callback.
 */
#include "app/AccountMigration.h"

#include "dialogs/MigrationSyncLayer.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "net/HttpSender.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/md5.h"

using engine::Json;

namespace {

constexpr float kReplyTimeOutSeconds = 5;
constexpr int kPanelZOrder = 99'999'999;
constexpr const char* kGameName = "SlotOrchard";

std::string playerId() {
    return JniGameForAndroidNS::getDeviceUuidNew() + ":Hollowmere";
}

} // namespace

void AccountMigration::sendMigrationCheckMessage() {
    send("/migration/v1/migration/check",
         Json::object({{"udid", playerId()},
                       {"platform", JniGameForAndroidNS::getCurrentMarket()},
                       {"game", kGameName},
                       {"idfa", JniGameForAndroidNS::getIDFA()}}),
         &AccountMigration::onHttpRequestMigrationCheckCompleted);
}

void AccountMigration::onHttpRequestMigrationCheckCompleted(const Json& reply) {
    // These three are stored before the sync goes out, because the sync's handler sees only its
    // own reply and fills the panel from these members.
    m_adjustUrl = reply["adjustUrl"].asString();
    m_packageName = reply["packageName"].asString();
    m_userExisted = reply["existed"].asBool();
    if (reply["migration"].asBool()) {
        sendMigrationSyncMessage();
    } else {
        stay();
    }
}

void AccountMigration::sendMigrationSyncMessage() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    // Numbers travel as text. The purchase total is divided by 100 and printed with two decimals,
    // so a stored 1299 is sent as "12.99".
    send("/migration/v1/migration/sync",
         Json::object({{"platform", JniGameForAndroidNS::getCurrentMarket()},
                       {"udid", playerId()},
                       {"registerTime", "0"},
                       {"level", std::to_string(data.getCurrLevelIdx())},
                       {"vipLevel", std::to_string(UserDataCenter::ShareUserDataCenter()->getVipLevel())},
                       {"coin", std::to_string(StringUtil::toInt64(data.getTotalCoinNum()))},
                       {"purchaseCounts", std::to_string(DataCenter::getInappPurchaseCount())},
                       {"purchaseAmount", fmt::format("{:.2f}", DataCenter::getInappPurchaseTotal() / 100.0)},
                       {"game", kGameName},
                       {"idfa", JniGameForAndroidNS::getIDFA()}}),
         &AccountMigration::onHttpRequestMigrationSyncCompleted);
}

void AccountMigration::onHttpRequestMigrationSyncCompleted(const Json& reply) {
    // A refusal and a panel that could not be made both end as null, so one test covers them.
    auto* panel = reply["code"].asString() == "SUCCESS" ? MigrationSyncLayer::create() : nullptr;
    if (!panel) {
        stay();
        return;
    }
    panel->setUserExisted(m_userExisted);
    panel->setAdjustUrlAndPackName(m_adjustUrl, m_packageName);
    // The panel goes on the parent, not on this node. `send` calls a handler only while the node
    // is running, and `updateView` comes last, once the panel has its fields and its place.
    parent()->addChild(panel, kPanelZOrder);
    panel->updateView(reply["token"].asString());
}

void AccountMigration::send(const std::string& path, const Json& body, ReplyHandler handler) {
    const auto onResponse = [self = engine::WeakPtr(this), handler](const engine::HttpResponse& response) {
        // A reply may arrive after the node is destroyed (the weak pointer is empty) or after
        // `stay` took it off the stage (it no longer runs). In both cases the callback must not be
        // reached again.
        if (!self || !self->isRunning()) {
            return;
        }
        // The timer must stop before the handler runs: the check's handler may call `send` again,
        // and stopping it afterwards would cancel the time-out of that second request.
        self->unschedule(&AccountMigration::stay);
        if (handler == &AccountMigration::onHttpRequestMigrationSyncCompleted) {
            engine::log::debug("LoadingLayer====statusCode==={}", response.status);
        }
        if (!response.ok()) {
            engine::log::debug("response failed {}", response.error);
            self->stay();
            return;
        }
        const std::optional<Json> parsed = Json::parse(response.body);
        if (!parsed) {
            // The body itself stays out of the log: a reply may carry the transfer token.
            engine::log::debug("GetParseError {} bytes that are not JSON", response.body.size());
        }
        // A body that does not parse becomes an empty value, whose "code" is not a string, so it
        // takes the same way out as a reply without a code.
        const Json reply = parsed.value_or(Json());
        if (reply["code"].isString()) {
            (self.get()->*handler)(reply);
        } else {
            self->stay();
        }
    };

    const AppSettings& settings = AppSettings::current();
    // Dumped once, because the signature covers exactly this text and the same string is posted.
    // The nonce, too, is both hashed and sent.
    const std::string text = body.dump();
    const int64_t nonce = TimeUtil::getCurrentTime();
    const std::string sign =
        BaseUtil::CustomerToupper(MD5String(text + settings.migrationSalt + std::to_string(nonce)));
    HttpSender::getInstance()->postHeadrs(AppSettings::url(settings.migrationServer, path), text, nonce, sign,
                                          onResponse);
    scheduleOnce(&AccountMigration::stay, kReplyTimeOutSeconds);
}

void AccountMigration::stay() {
    // Off the stage, it ignores a reply that comes late.
    removeFromParent();
    m_onStay();
}
