/*
 * Answers which offers are open to a player without coins and keeps the report of that run. Steps
 * are collected under the kNoCoin type until finish() or sendReport() sends them.
 */
#include "store/NoCoinProcessManager.h"

#include "engine/io/Settings.h"
#include "net/SendInfo2Server.h"
#include "rewards/NewRewardVideoControl.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "store/PiggyRules.h"
#include "tables/CsvUtil.h"
#include "util/TimeUtil.h"

bool NoCoinProcessManager::getHasSale() const {
    // CoinSaleLayer sets this time an hour ahead on each grant, so the sale returns once that hour
    // is over.
    return TimeUtil::getCurrentTime() >=
           RecordBounds::savedTime(engine::Settings::shared().getInt64(kNextSaleTimeKey));
}

bool NoCoinProcessManager::getHasVideo() const {
    const engine::Settings& settings = engine::Settings::shared();
    // The last test compares dates, not elapsed time: a video watched at 23:50 does not block one
    // at 00:10.
    return !settings.getBool(Purchases::kBoughtSomethingKey) &&
           CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0 &&
           NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus() &&
           TimeUtil::getFormatedDateString(TimeUtil::getCurrentTime()) !=
               TimeUtil::getFormatedDateString(settings.getInt64(kLastVideoTimeKey));
}

bool NoCoinProcessManager::getPiggyFull() const {
    return PiggyRules::isFull();
}

// A repeated step needs a key of its own, which is why the store numbers its purchases.
void NoCoinProcessManager::noteStep(const std::string& key, std::string value) {
    DataCenter::SharedDataCenter()->getSendInfo2Server()->toJsonByType(SendInfo2Server::kNoCoin, key,
                                                                       std::move(value));
}

void NoCoinProcessManager::sendReport() {
    DataCenter::SharedDataCenter()->getSendInfo2Server()->sendInfo(SendInfo2Server::kNoCoin);
}

void NoCoinProcessManager::finish() {
    sendReport();
    m_isRunning = false;
}
