/*
 * Decides which of the separately downloaded sales is shown and which of its goods comes first.
 * `updateSalesInfoBy` filters the catalogue into a pending list for a trigger, `haveSale` checks
 * the folder of the first one, and `getCurrSaleInfo` takes that sale off the list and chooses its
 * goods index. `getDisplayPic` then draws pictures for the current sale around that index, so it
 * has to come last. The limited-time sale runs in repeating windows, whose start and price are
 * kept in the settings and so outlast a restart.
 */
#include "store/SalesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/RecordBounds.h"
#include "store/Packages.h"
#include "util/BaseUtil.h"
#include "util/ChanceApart.h"
#include "util/Draw.h"
#include "util/SafePath.h"
#include "util/TimeUtil.h"
#include "util/WholeContent.h"

namespace {

constexpr const char* kWindowStartKey = "limit_time_sale_start_time";
// Holds the start of the window that the stored price was drawn for. When it differs from the
// window start, a new price is due.
constexpr const char* kPricedWindowKey = "limit_time_sale_last_time";
constexpr std::uint64_t kWindowPriceSalt = 0x7361'6c65'7769'6e64;
constexpr std::uint64_t kPopupSalt = 0x7361'6c65'676f'6f64;

// An index, not a count. `chooseGoods` clamps it, so a sale with two goods greets with index 1.
constexpr int kGreetingGoods = 3;
/// Five choices in a hundred jump to one of these prices.
constexpr std::array kJumpPrices{9999, 4999, 9999, 4999, 9999};

constexpr std::array kRandomSaleProducts{"reelhaven_coin_random_1p99",  "reelhaven_coin_random_4p99",
                                         "reelhaven_coin_random_9p99",  "reelhaven_coin_random_19p99",
                                         "reelhaven_coin_random_49p99", "reelhaven_coin_random_99p99"};

engine::Settings& settings() {
    return engine::Settings::shared();
}

bool isOnDevice(const std::string& saleName) {
    // The name becomes part of a path, so it is checked before the files are asked about it.
    return SafePath::isSafeName(saleName) && engine::Files::shared().exists(SalesManager::folderOf(saleName));
}

/// Adds a sale's folder to the search paths when it is there to be opened. One that was damaged after it
/// was unpacked would open with a broken layout: it is done without, as a sale not yet downloaded is, until
/// the next start fetches it again.
bool searchFolderOf(const std::string& saleName) {
    if (!isOnDevice(saleName)) {
        return false;
    }
    if (const std::string damaged = WholeContent::damagedFileIn(SalesManager::folderOf(saleName));
        !damaged.empty()) {
        engine::log::warning("The sale {} cannot read {}, and is not opened", saleName, damaged);
        return false;
    }
    engine::Files::shared().addSearchPath(SalesManager::folderOf(saleName));
    return true;
}

bool isUsedUp(const EachSaleInfo& sale) {
    // The flag is stored under the sale's own name, and counts only for one-time sales.
    return sale.isOnlyOne && settings().getBool(sale.saleName);
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

void storeWindowStart(std::int64_t time) {
    settings().setInt64(kWindowStartKey, time);
    // Flushed at once: if a new start were lost, a restart could open another full window.
    settings().flush();
}

} // namespace

SalesManager* SalesManager::getInstance() {
    return &engine::Registry::get<SalesManager>();
}

engine::Random& SalesManager::chance() {
    return ChanceApart<kPopupSalt>::get();
}

std::string SalesManager::folderOf(const std::string& saleName) {
    return engine::Files::shared().writablePath() + saleName + "/";
}

bool SalesManager::isContainSale(const std::string& name) const {
    return contains({kRandomSale, kThemeSale, kOneTimePurchase, kLimitTimeSale, kLottoTicketSale}, name);
}

void SalesManager::setAllSaleInfo(std::map<std::string, EachSaleInfo> catalogue) {
    // The pending list and the current sale are copies, and stay as they were until they are
    // chosen anew.
    m_catalogue = std::move(catalogue);
    m_isDownload = false;
}

void SalesManager::updateSalesInfoBy(const std::string& trigger) {
    m_pending.clear();
    // The list is already cleared here, so a lobby at its limit has nothing pending. With the
    // default limit of 4, the count 4 is the first to stop it.
    if (trigger == SaleTrigger::kLobby && settings().getInt(kLobbyPopupCountKey) >= m_popupLimit) {
        return;
    }

    bool limitedTimeRuns = false;
    bool themeGreets = false;
    for (const auto& [name, sale] : m_catalogue) {
        const bool triggered = contains(sale.triggerList, trigger);
        // A sale without goods has nothing to choose from. The lottery ticket sale is never made
        // pending by a trigger.
        if (sale.goodsList.empty() || (triggered && (isUsedUp(sale) || sale.saleName == kLottoTicketSale))) {
            continue;
        }
        // The window question is asked only for a triggered limited-time sale, because asking can
        // move the stored window and draw a price.
        if (triggered && (sale.saleName != kLimitTimeSale || isHaveLimitTimeSale(sale))) {
            m_pending.push_back(sale);
            limitedTimeRuns |= sale.saleName == kLimitTimeSale;
        }
        // It is enough that the catalogue holds the theme sale with goods at login; its own
        // trigger list need not name login.
        themeGreets |= trigger == SaleTrigger::kLogin && sale.saleName == kThemeSale;
    }

    // Sales with the same index keep the catalogue's order, which is by name.
    std::ranges::stable_sort(m_pending, comparePriority);
    // Done after the loop, since the sale that pushes another out may come later in the catalogue.
    std::erase_if(m_pending, [&](const EachSaleInfo& sale) {
        return (limitedTimeRuns && sale.saleName == kOneTimePurchase) ||
               (themeGreets && sale.saleName == kRandomSale);
    });
    // With nothing pending the earlier trigger stays, and `chooseGoods` goes on using it for the
    // current sale.
    if (!m_pending.empty()) {
        m_trigger = trigger;
    }
}

bool SalesManager::haveSale() {
    m_isOnlyOneAppear = false;
    if (m_pending.empty()) {
        return false;
    }
    const EachSaleInfo& sale = m_pending.front();
    // The theme sale also needs the random sale's folder on the search paths, and is not ready
    // without it.
    const bool ready =
        searchFolderOf(sale.saleName) && (sale.saleName != kThemeSale || searchFolderOf(kRandomSale));
    m_isOnlyOneAppear = ready && sale.isOnlyOne;
    return ready;
}

bool SalesManager::getOnlyOneSale() const {
    return std::ranges::any_of(m_catalogue, [](const auto& entry) {
        const EachSaleInfo& sale = entry.second;
        return sale.isOnlyOne && !isUsedUp(sale) && isOnDevice(sale.saleName);
    });
}

bool SalesManager::getHaveLimitSale() {
    const auto entry = m_catalogue.find(kLimitTimeSale);
    // Although it only asks, this can write the settings through the window check.
    return entry != m_catalogue.end() && isHaveLimitTimeSale(entry->second) && isOnDevice(kLimitTimeSale);
}

// Take a show time of 3600, a cooling time of 7200 and a window opened at 100000. At 103000 it is
// open with 600 left. At 104000 it is closed, and the stored start moves to 110800 if the sale
// still runs then. The next window is open from there until 114400. If nobody asks before 121600,
// a whole period later, a new window starts at the moment of asking.
bool SalesManager::isHaveLimitTimeSale(const EachSaleInfo& sale) {
    const std::int64_t now = TimeUtil::getCurrentTime();
    const std::int64_t saleStart = TimeUtil::getTimeByFormatedString(sale.startTime);
    const std::int64_t saleEnd = TimeUtil::getTimeByFormatedString(sale.endTime);
    const std::int64_t period = std::int64_t{sale.showTime} + sale.coolingTime;

    std::int64_t windowStart = RecordBounds::savedTime(settings().getInt64(kWindowStartKey));
    if (saleStart <= now && now < saleEnd && now >= windowStart + period) {
        windowStart = now;
        storeWindowStart(now);
    }
    // Drawn once per window start, so repeated questions keep the price steady. The default of -1
    // stands for no window priced yet.
    if (windowStart != settings().getInt64(kPricedWindowKey, -1)) {
        // A window opens by the clock, so its price is drawn apart from the game's source.
        settings().setInt(kWindowPriceKey, m_ladder.drawNearby(ChanceApart<kWindowPriceSalt>::get()));
        settings().setInt64(kPricedWindowKey, windowStart);
        settings().flush();
    }
    if (windowStart >= saleEnd) {
        return false;
    }

    const std::int64_t windowEnd = windowStart + sale.showTime;
    if (now >= windowStart && now >= saleStart && now < windowEnd) {
        m_leftTime = windowEnd - now;
        return true;
    }
    // Moves on by one whole period, and only to a start before the sale's end.
    if (now >= windowEnd && windowStart + period < saleEnd) {
        storeWindowStart(windowStart + period);
    }
    return false;
}

std::string SalesManager::getLimitTimeLeft() const {
    const std::int64_t elapsed =
        TimeUtil::getCurrentTime() - RecordBounds::savedTime(settings().getInt64(kWindowStartKey));
    // A start still ahead means that the sale is cooling down, which shows as zero and not as more
    // than the show time.
    return BaseUtil::getFormatLeftTime(elapsed < 0 ? 0
                                                   : std::max<std::int64_t>(0, m_current.showTime - elapsed));
}

// Takes the first goods that cost at least this much, which is the nearest price only if they are
// listed from cheapest up. With 199, 499 and 999, 500 gives index 2, and so does 2000, as the last
// goods stand in when none is dear enough. An empty list gives -1, so callers check for goods
// first.
int SalesManager::firstGoodsFrom(int cents) const {
    const std::vector<EachGoodsInfo>& goods = m_current.goodsList;
    const auto found = std::ranges::find_if(
        goods, [cents](const EachGoodsInfo& item) { return priceInCents(item.price) >= cents; });
    return static_cast<int>(std::min(found - goods.begin(), std::ssize(goods) - 1));
}

// Later rules override earlier ones: the ladder's price, then the greeting or the store's
// neighbour, then a jump, and last the window price of a limited-time sale.
int SalesManager::chooseGoods() const {
    const int last = static_cast<int>(m_current.goodsList.size()) - 1;
    int index = firstGoodsFrom(getCurrEVNum());
    if ((m_trigger == SaleTrigger::kLogin || m_trigger == SaleTrigger::kLobby) && !m_isLoginOver) {
        index = kGreetingGoods;
    } else {
        if (m_trigger == SaleTrigger::kStore) {
            // Whoever has just left the store is shown a neighbour of the usual price.
            const bool upwards = index != last && (index == 0 || Draw::below(chance(), 2) == 1);
            index += upwards ? 1 : -1;
        }
        // A roll of 1 jumps to 4999; rolls from 5 to 99 keep the index.
        if (const int roll = Draw::below(chance(), 100); roll < std::ssize(kJumpPrices)) {
            index = firstGoodsFrom(kJumpPrices[roll]);
        }
    }
    if (m_current.saleName == kLimitTimeSale) {
        // Without a stored window price, the ladder's present level is used.
        index = firstGoodsFrom(settings().getInt(kWindowPriceKey, getCurrEVNum()));
    }
    return std::clamp(index, 0, last);
}

EachSaleInfo SalesManager::getCurrSaleInfo() {
    if (!m_pending.empty()) {
        m_current = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
    }
    // Also runs when the current sale was kept, so its index may differ from one call to the next.
    if (!m_current.goodsList.empty()) {
        m_goodsIndex = chooseGoods();
    }
    return m_current;
}

EachSaleInfo SalesManager::getSaleInfoByName(const std::string& name) {
    m_current = m_catalogue[name];
    if (!m_current.goodsList.empty()) {
        // Only the price ladder counts here: no greeting, neighbour or jump.
        m_goodsIndex = firstGoodsFrom(getCurrEVNum());
    }
    return m_current;
}

std::vector<std::string> SalesManager::getDisplayPic() {
    std::vector<EachGoodsInfo>& goods = m_current.goodsList;
    const auto illustrated =
        std::ranges::find_if(goods, [](const EachGoodsInfo& item) { return !item.pictures.empty(); });
    if (illustrated == goods.end()) {
        return {};
    }

    std::vector<std::string> pictures;
    for (const EachGoodsInfo& item : goods) {
        // Goods without pictures borrow the list of the first goods that have some.
        const std::vector<std::string>& choice =
            item.pictures.empty() ? illustrated->pictures : item.pictures;
        pictures.push_back(Draw::until([&] { return Draw::pick(chance(), choice); },
                                       [&](const std::string& drawn) { return !contains(pictures, drawn); }));
    }

    if (!m_current.themePic.empty() && m_goodsIndex >= 0 && m_goodsIndex < std::ssize(pictures)) {
        // The theme picture must stand at the chosen goods and appear once. With a, T, c and index
        // 2, c moves to T's place and the result is a, c, T.
        if (const auto drawn = std::ranges::find(pictures, m_current.themePic); drawn != pictures.end()) {
            *drawn = pictures[m_goodsIndex];
        }
        pictures[m_goodsIndex] = m_current.themePic;
        for (int index = 0; index < std::min(std::ssize(goods), std::ssize(kRandomSaleProducts)); ++index) {
            if (index != m_goodsIndex) {
                // This changes the current sale itself; a copy that a getter returned earlier
                // keeps the old product ids. Goods beyond the sixth keep theirs.
                goods[index].productId = kRandomSaleProducts[index];
            }
        }
    }
    return pictures;
}
