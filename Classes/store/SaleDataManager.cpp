/*
 * Decides which sales are promoted at the moment, and derives the bonus percentages, the current
 * sale and the countdown from them. The search, the bonuses and the first-purchase check go
 * through isSalePromotionByID(), which for a daily sale also writes the showing slot's layout and
 * goods into m_sales. The percentages are a snapshot: they stay 0 until initSaleBonusArray() has
 * run, and follow a change of slot only when it runs again.
 */
#include "store/SaleDataManager.h"

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/TimedOffers.h"
#include "store/Packages.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/SafePath.h"
#include "util/TimeUtil.h"

namespace {

bool areSalesReady() {
    return CsvUtil::sharedCsvUtil()->getIsUncompress();
}

bool hasLayout(const std::string& file) {
    return SafePath::isSafeRelativePath(file) &&
           engine::Files::isFile(engine::Files::shared().writablePath() + file);
}

// The sale's name doubles as the settings key of its mark.
bool isTaken(const DownLoadSaleCsvInfo& sale) {
    return engine::Settings::shared().getBool(sale.saleName);
}

bool isDaily(const DownLoadSaleCsvInfo& sale) {
    return sale.saleType == DownLoadSaleCsvInfo::kDailyCycleSale;
}

std::int64_t sinceStart(const DownLoadSaleCsvInfo& sale) {
    return TimeUtil::getCurrentTime() - TimeUtil::getTimeByFormatedString(sale.startTime);
}

std::int64_t untilEnd(const DownLoadSaleCsvInfo& sale) {
    return TimeUtil::getTimeByFormatedString(sale.endTime) - TimeUtil::getCurrentTime();
}

bool isBetweenDates(const DownLoadSaleCsvInfo& sale) {
    return sinceStart(sale) > 0 && untilEnd(sale) > 0;
}

/// A daily cycle also runs in its first and its last second.
bool isCycleRunning(const DownLoadSaleCsvInfo& sale) {
    return sinceStart(sale) >= 0 && untilEnd(sale) >= 0;
}

int percentageAt(std::span<const int> percentages, int tier) {
    return tier >= 0 && tier < std::ssize(percentages) ? percentages[tier] : 0;
}

} // namespace

// The seconds gone by in the present cycle, counted from midnight, so that the cycles start afresh
// each day. With a cycle of 7200 seconds, 03:00:00 is second 10800 of the day and position 3600.
// Without a length the whole day counts as one cycle, which also avoids a remainder by zero.
std::int64_t SaleDataManager::cyclePosition() const {
    const std::int64_t now = TimeUtil::getCurrentTime();
    const std::int64_t today =
        now - TimeUtil::getTimeByFormatedString(TimeUtil::getFormatedDateString(now) + " 00:00:00");
    return m_onceCycleTime > 0 ? today % m_onceCycleTime : today;
}

bool SaleDataManager::initDailyCycleSale(DownLoadSaleCsvInfo& sale) const {
    if (!isCycleRunning(sale)) {
        return false;
    }
    // The sum starts below zero by the time already gone and grows by each show and rest in turn;
    // the first positive value is the time left in the stretch that holds the present. At position
    // 3600, a show of 3000 gives -600 and a rest of 1200 gives 600, so the sale is in its pause.
    std::int64_t untilBoundary = -cyclePosition();
    for (const DailyCycleSaleInfo& slot : sale.dailyList) {
        untilBoundary += slot.showSeconds;
        if (untilBoundary > 0) {
            engine::Settings::shared().setInt64(kSlotEndKey, TimeUtil::getCurrentTime() + untilBoundary);
            sale.layoutFile = slot.layoutFile;
            sale.goodsList = slot.goodsList;
            return true;
        }
        untilBoundary += slot.restSeconds;
        if (untilBoundary > 0) {
            // In a pause the sale must not keep the layout and goods of the slot before it.
            sale.layoutFile.clear();
            sale.goodsList.clear();
            break;
        }
    }
    return false;
}

bool SaleDataManager::isSalePromotionByID(int index) {
    if (index < 0 || index >= std::ssize(m_sales)) {
        return false;
    }
    DownLoadSaleCsvInfo& sale = m_sales[index];
    // This has to come before the layout check, since it sets the layout that is checked.
    const bool slotShows = isDaily(sale) && initDailyCycleSale(sale);
    if (!hasLayout(sale.layoutFile)) {
        return false;
    }
    // A one-time sale goes by its mark alone; its dates are not looked at here.
    if (sale.isOnlyOne) {
        return !isTaken(sale);
    }
    // A start and an end of "0" mean a sale without a time limit.
    return slotShows || (sale.startTime == "0" && sale.endTime == "0") || isBetweenDates(sale);
}

bool SaleDataManager::isSalePromotion(bool advance) {
    if (!areSalesReady()) {
        return false;
    }
    // An advancing search starts at the last find itself, so a caller that wants the next sale
    // moves on with addLayerID() first. From kPastLastSale the loop is skipped and the position
    // goes back to 0.
    for (int index = advance ? m_position : 0; index < std::ssize(m_sales); ++index) {
        if (isSalePromotionByID(index)) {
            if (advance) {
                m_current = m_sales[index];
                m_position = index;
            }
            return true;
        }
    }
    m_position = 0;
    return false;
}

void SaleDataManager::initSaleBonusArray() {
    if (!areSalesReady()) {
        return;
    }
    m_coinBonuses = m_gemBonuses = {};
    for (int index = 0; index < std::ssize(m_sales); ++index) {
        if (!isSalePromotionByID(index) || !m_sales[index].isStoreBonus || isTaken(m_sales[index])) {
            continue;
        }
        for (const SaleGoodsInfo& bonus : m_sales[index].goodsList) {
            if (const std::optional<Package> package = Package::fromCode(bonus.goodsCode)) {
                int& percent =
                    (package->currency == Currency::Coins ? m_coinBonuses : m_gemBonuses)[package->tier];
                // Bonuses of several sales on one package do not add up; the largest holds. With
                // 20 and 50 the package gets 50.
                percent = std::max(percent, bonus.goodsValue);
            }
        }
    }
}

int SaleDataManager::getCoinBonusByID(int tier) const {
    return percentageAt(m_coinBonuses, tier);
}

int SaleDataManager::getDiamondBonusByID(int tier) const {
    return percentageAt(m_gemBonuses, tier);
}

bool SaleDataManager::offersFirstPurchaseBonus() {
    for (int index = 0; areSalesReady() && index < std::ssize(m_sales); ++index) {
        if (isSalePromotionByID(index) && m_sales[index].saleName == Purchases::kFirstBuySaleBonusKey) {
            return !isTaken(m_sales[index]);
        }
    }
    return false;
}

/// 0 unless it is running. In the pause of a daily cycle, this is the time to the end of the next slot.
std::int64_t SaleDataManager::secondsLeft(const DownLoadSaleCsvInfo& sale) const {
    if (!isDaily(sale)) {
        return hasLayout(sale.layoutFile) && isBetweenDates(sale) ? untilEnd(sale) : 0;
    }
    if (!isCycleRunning(sale)) {
        return 0;
    }
    std::int64_t untilBoundary = -cyclePosition();
    // This is the same walk as in initDailyCycleSale(), but it leaves the sale unchanged and does
    // not stop in a pause. With 600 seconds of rest left and a next show of 3000, the result is
    // 3600. After the last slot there is no next show, and the result is 0.
    for (const DailyCycleSaleInfo& slot : sale.dailyList) {
        untilBoundary += slot.showSeconds;
        if (untilBoundary > 0) {
            return hasLayout(slot.layoutFile) ? untilBoundary : 0;
        }
        untilBoundary += slot.restSeconds;
    }
    return 0;
}

std::string SaleDataManager::getTimeLeft() const {
    // The first running sale in table order gives the time, even if a later one ends sooner.
    for (const DownLoadSaleCsvInfo& sale : m_sales) {
        if (const std::int64_t seconds = secondsLeft(sale); seconds > 0) {
            return BaseUtil::getFormatLeftTime(seconds);
        }
    }
    return TimedOffers::getIsFSSale() ? TimedOffers::getSaleLeftTime() : std::string();
}
