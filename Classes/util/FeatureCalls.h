#pragma once

#include "tables/SaleRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// What a purchase tells the server that verifies it.
struct PurchaseReport {
    std::string buyType;
    std::string productId;
    std::string receipt;
    std::string signature;
    std::string transactionId;
    int priceCents = 0;
    int dollars = 0;
    std::string coinsBought;
    std::string coins; ///< Both balances are those before the grant.
    std::int64_t gems = 0;
    int level = 0;
};

/// The calls through which the rules and data (util/, state/, tables/) tell the features above them, which
/// they do not include. `app/` fills them at start-up (FactoryTables::fillFeatureCalls); a run without the
/// features, as the rules' own tests are, leaves them empty, and a call left empty does nothing and answers
/// nothing.
struct FeatureCalls {
    /// The run's table.
    static FeatureCalls& shared();

    /// Calls `call` when it is filled; otherwise gives a default-made answer.
    template <class Result, class... Params, class... Args>
    static Result ask(const std::function<Result(Params...)>& call, Args&&... args) {
        if (!call) {
            return Result();
        }
        return call(std::forward<Args>(args)...);
    }

    // Reports and servers.

    /// Posts a report event to the report server.
    std::function<void(const std::string& event)> report;
    /// Hands a purchase to the server that verifies it.
    std::function<void(const PurchaseReport& purchase)> verifyPurchase;
    /// Registers the device's push token.
    std::function<void(const std::string& token)> sendPushToken;
    /// Fetches a file of the content server's folder; its download hands it to the table chain when done.
    std::function<void(const std::string& folder, const std::string& fileName)> downloadFile;

    // The store.

    /// A purchase of this price and package moves the sale ladder and the package's books.
    std::function<void(int priceCents, int packageIndex)> purchaseMade;
    /// The code of the store's package of a currency (coins or gems) and tier, or -1.
    std::function<int(bool coins, int tier)> packageCode;
    /// The downloaded sale table and the length of its cycle, in seconds.
    std::function<void(const std::vector<DownLoadSaleCsvInfo>& sales, int cycleSeconds)> saleTableRead;
    std::function<void(int limit)> salePopupLimit;
    /// Whether the store knows a sale of this name.
    std::function<bool(const std::string& saleName)> storeHasSale;
    std::function<void(const std::map<std::string, EachSaleInfo>& sales)> salesRead;

    // Events, social and rewards.

    /// An event's definition has arrived; false when it could not be read.
    std::function<bool(const std::string& fileName, const std::string& eventName)> eventDefinitionRead;
    /// The collect event's package has changed.
    std::function<void()> collectEventChanged;
    /// The board event has ended: its resources go.
    std::function<void()> boardEventEnded;
    /// The player's record is loaded: the inbox and the friends follow it.
    std::function<void()> playerLoaded;
    /// Whether a rewarded video is ready to be offered.
    std::function<bool()> rewardVideoReady;
    /// The tournaments' clock ticks.
    std::function<void()> tournamentsTick;

    // The outcome control.

    /// The machine's level tables were read: the draw takes their special-symbol weights.
    std::function<void()> levelTablesRead;
};
