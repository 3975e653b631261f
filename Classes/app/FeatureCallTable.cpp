// The calls through which the rules and data tell the features, and the features' managers that the game
// state names.

#include "app/FactoryTables.h"
#include "engine/core/Registry.h"
#include "minigames/ActivityDataManager.h"
#include "net/DeviceReports.h"
#include "net/DownloadResourceClass.h"
#include "net/HttpSender.h"
#include "net/SendInfo2Server.h"
#include "net/UserBehaviorAnalyze.h"
#include "outcome/RulesCalls.h"
#include "quests/ActivityManager.h"
#include "quests/CollectActivityDataManager.h"
#include "rewards/NewRewardVideoControl.h"
#include "snakeladder/SnakeLadderResources.h"
#include "social/InboxMode.h"
#include "social/InviteMode.h"
#include "state/DataCenter.h"
#include "store/NoCoinProcessManager.h"
#include "store/Packages.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "store/SalesManager.h"
#include "tournaments/TournamentManager.h"
#include "util/FeatureCalls.h"

// Most entries are lambdas that look up their manager when called, so filling the table does not
// create those managers.
void FactoryTables::fillFeatureCalls() {
    FeatureCalls& calls = FeatureCalls::shared();
    // The rules' entries go into the same table first, so an entry set both there and below would
    // keep the value given below.
    fillRulesCalls(calls);

    calls.report = [](const std::string& event) { HttpSender::report(event); };
    calls.verifyPurchase = DeviceReports::verifyPurchase;
    calls.sendPushToken = DeviceReports::sendPushToken;
    // Each request gets a downloader of its own; no instance is shared between files.
    calls.downloadFile = [](const std::string& folder, const std::string& fileName) {
        DownloadResourceClass::create()->downloadFile(folder, fileName);
    };

    // The two arguments go to different books: the price, in cents, to the sales manager, and the
    // package index to the purchase records.
    calls.purchaseMade = [](int priceCents, int packageIndex) {
        SalesManager::getInstance()->changeEVNun(priceCents);
        PurchaseRoad::keepPackageBooks(packageIndex, true);
    };
    // The flag picks the currency and the tier goes through as it is: (false, 3) gives the code of
    // the gems package of tier 3.
    calls.packageCode = [](bool coins, int tier) {
        return Package{coins ? Currency::Coins : Currency::Gems, tier}.code();
    };
    calls.saleTableRead = [](const std::vector<DownLoadSaleCsvInfo>& sales, int cycleSeconds) {
        SaleDataManager& manager = *DataCenter::SharedDataCenter()->getSaleDataManager();
        manager.setDownloadSaleInfo(sales);
        manager.setOnceCycleTime(cycleSeconds);
    };
    calls.salePopupLimit = [](int limit) { SalesManager::getInstance()->setPopupLimit(limit); };
    calls.storeHasSale = [](const std::string& saleName) {
        return SalesManager::getInstance()->isContainSale(saleName);
    };
    calls.salesRead = [](const std::map<std::string, EachSaleInfo>& sales) {
        SalesManager::getInstance()->setAllSaleInfo(sales);
    };

    // The parser's result is handed back, so the caller that read the file learns what came of it.
    calls.eventDefinitionRead = [](const std::string& fileName, const std::string& eventName) {
        return ActivityManager::getInstance()->parseJsonData(fileName, eventName);
    };
    calls.collectEventChanged = [] {
        CollectActivityDataManager::getInstance()->updateCollectActivityData();
    };
    calls.boardEventEnded = removeSnakeLadderResources;
    // The inbox is set up before the two friend lists, all in one call once the player is loaded.
    calls.playerLoaded = [] {
        InboxMode::SharedInboxMode()->initInboxIfo();
        InviteMode::SharedInviteMode()->initFriends();
        InviteMode::SharedInviteMode()->initInviteableFriends();
    };
    // The status is asked for on each call rather than stored, so the answer holds for that moment
    // only.
    calls.rewardVideoReady = [] {
        return NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus();
    };
    calls.tournamentsTick = [] { TournamentManager::instance()->updateAllTour(); };
}

// This accessor and the four below are members of `DataCenter` defined here because the registry
// needs the manager's full type, which this file includes. The registry owns the object: the
// pointer is borrowed, cannot be null and must not be deleted.
SaleDataManager* DataCenter::getSaleDataManager() const {
    return &engine::Registry::get<SaleDataManager>();
}

NoCoinProcessManager* DataCenter::getNoCoinProcessManager() const {
    return &engine::Registry::get<NoCoinProcessManager>();
}

ActivityDataManager* DataCenter::getActivityDataManager() const {
    return &engine::Registry::get<ActivityDataManager>();
}

SendInfo2Server* DataCenter::getSendInfo2Server() const {
    return &engine::Registry::get<SendInfo2Server>();
}

// The method is const but the pointer is not: a const `DataCenter` still gives full access to the
// manager.
UserBehaviorAnalyze* DataCenter::getUserBehaviorAnalyze() const {
    return &engine::Registry::get<UserBehaviorAnalyze>();
}
