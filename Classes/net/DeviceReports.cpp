/*
 * Turns a purchase or a push token into a JSON record with this device's ids and posts it through
 * HttpSender. Neither post passes a callback, so no code here sees the reply.
 */
#include "net/DeviceReports.h"

#include "net/ClientLog.h"
#include "net/HttpSender.h"
#include "util/AppSettings.h"
#include "util/FeatureCalls.h"
#include "util/JniGameForAndroidNS.h"

namespace DeviceReports {

void verifyPurchase(const PurchaseReport& purchase) {
    ClientInfo client(JniGameForAndroidNS::getDeviceUuid());
    // The amount goes out in two units: for a purchase of 4.99 dollars, revenue is 4.99 here and
    // the record's price below is 499.
    client.revenue = purchase.dollars;
    client.currency = "USD";
    client.android_id = JniGameForAndroidNS::getDeviceId();
    client.gps_adid = JniGameForAndroidNS::getGoogleAdid();

    // Built from the client's udid, so that both parts of the report name the same device.
    IapVerify record(client.udid);
    record.buyType = purchase.buyType;
    record.productId = purchase.productId;
    record.receipt = purchase.receipt;
    record.signature = purchase.signature;
    record.transactionId = purchase.transactionId;
    record.price = purchase.priceCents;
    record.coinValue = purchase.coinsBought;
    record.coin = purchase.coins;
    record.diamond = purchase.gems;
    record.level = purchase.level;
    HttpSender::getInstance()->post(HttpSender::getIapVerifyUrl(), record.toJson(client));
}

void sendPushToken(const std::string& token) {
    FireBaseInfo record(JniGameForAndroidNS::getDeviceUuid(), JniGameForAndroidNS::getVersionName());
    record.token = token;
    HttpSender::getInstance()->post(
        AppSettings::url(AppSettings::current().apiServer, "/support/v3/firebase/token"), record.toJson(), {},
        HttpSender::Sign::Yes);
}

} // namespace DeviceReports
