#pragma once

#include <string>

struct PurchaseReport;

/// The reports that the game state hands to the servers through `FeatureCalls`.
namespace DeviceReports {

/// Posts a purchase to the log server that verifies it, with the device's ids and the revenue in dollars.
void verifyPurchase(const PurchaseReport& purchase);

/// Registers the device's push token with the API server, signed.
void sendPushToken(const std::string& token);

} // namespace DeviceReports
