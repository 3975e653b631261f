/*
 * Keeps the price level in row 1 of `sale_ev_num` with a copy in `m_level`, so a change has to
 * write both. `beginDay` must run first: it makes the row that the other updates rely on, and
 * loads the level. On a new date it spends one locked day, or else one held day, or else lets
 * `fall` lower the level. A purchase at or above the level sets it anew, and a cheaper one is only
 * remembered as a possible floor for the next fall.
 */
#include "store/PriceLadder.h"

#include "state/GameCalendar.h"
#include "state/SqliteDataCenter.h"
#include "util/Draw.h"
#include "util/TimeUtil.h"

namespace {

// Must stay sorted upwards, as `rungBelow` searches it with `lower_bound`.
constexpr std::array kRungs{99, 199, 299, 499, 999, 1999, 2999, 4999, 7999, 9999};
constexpr int kHoldDays = 3;
constexpr int kHoldDaysAfterFall = 2;
constexpr int kLockDays = 2;

SqliteDataCenter& database() {
    return *SqliteDataCenter::getInstance();
}

SqliteDataCenter::Cells column(const char* name) {
    return database().searchWhereData(fmt::format("select {} from sale_ev_num where id = 1", name));
}

int number(const char* name) {
    return SqliteDataCenter::getInt(column(name), 0);
}

} // namespace

void PriceLadder::beginDay() {
    // The ladder is only ever updated in place, so a row lost from a damaged table is made again, or every
    // later step would be lost with it.
    SqlBatch making;
    const bool hasTable = database().isExistTableByName("sale_ev_num");
    if (!hasTable) {
        making.emplace_back(
            "create table sale_ev_num(id integer, EV integer, Duration integer, LockTimes integer, "
            "LowBuy integer, BuyTime bigint, LastLogin varchar(1000))");
    }
    if (!hasTable || column("id").empty()) {
        making.emplace_back(
            "insert into sale_ev_num(id, EV, Duration, LockTimes, LowBuy, BuyTime, LastLogin) "
            "values (1, 1999, ?, 0, 0, 0, '')",
            kHoldDays);
    }
    if (!making.empty()) {
        database().updateDatas(making);
    }
    // Read before the date check, so later starts on the same day load the level too.
    m_level = number("EV");

    const std::string today = TimeUtil::getFormatedDateString(TimeUtil::getCurrentTime());
    if (SqliteDataCenter::getString(column("LastLogin"), "") == today) {
        return;
    }
    // Locked days are spent before held ones. After a purchase that sets the level these are 2 + 3
    // days, so the fall comes on the sixth new day of play.
    if (const int locked = number("LockTimes"); locked >= 1) {
        database().updateData(
            {"update sale_ev_num set LockTimes = ?, LastLogin = ? where id = 1", locked - 1, today});
    } else if (const int held = number("Duration"); held >= 1) {
        database().updateData(
            {"update sale_ev_num set Duration = ?, LastLogin = ? where id = 1", held - 1, today});
    } else {
        fall(today);
    }
}

void PriceLadder::fall(const std::string& today) {
    m_level = rungBelow();
    const int lowBuy = number("LowBuy");
    const int days = GameCalendar::GetDiffDays(SqliteDataCenter::getInt64_t(column("BuyTime"), 0),
                                               TimeUtil::getCurrentTime());
    // `m_level` is already the lower rung here. From 1999 it is 999: a purchase at 1499 with
    // `days` at 1 stops the fall at 1499 and leaves 2 - 1 = 1 locked day, while one at 499 lets
    // the level go to 999.
    if (days > kLockDays || lowBuy < m_level) {
        database().updateData({"update sale_ev_num set EV = ?, Duration = ?, LastLogin = ? where id = 1",
                               m_level, kHoldDaysAfterFall, today});
        return;
    }
    // A recent, cheaper purchase stops the fall at its own price.
    m_level = lowBuy;
    database().updateData(
        {"update sale_ev_num set EV = ?, Duration = ?, LockTimes = ?, LastLogin = ? where id = 1", m_level,
         kHoldDays, kLockDays - days, today});
}

void PriceLadder::notePurchase(int cents) {
    if (cents < m_level) {
        database().updateData({"update sale_ev_num set LowBuy = ?, BuyTime = ? where id = 1", cents,
                               TimeUtil::getCurrentTime()});
        return;
    }
    m_level = cents;
    database().updateData({"update sale_ev_num set EV = ?, Duration = ?, LockTimes = ? where id = 1", cents,
                           kHoldDays, kLockDays});
}

int PriceLadder::rungBelow() const {
    // Finds the nearest rung strictly below: 1999 and 1499 both give 999, and 99 stays at 99.
    const auto notBelow = std::ranges::lower_bound(kRungs, m_level);
    return notBelow == kRungs.begin() ? kRungs.front() : *std::prev(notBelow);
}

int PriceLadder::drawNearby(engine::Random& from) const {
    const auto rung = std::ranges::find(kRungs, m_level);
    if (m_level == kRungs.back()) {
        return Draw::below(from, 2) ? m_level : rungBelow();
    }
    // Keeps `std::prev` and `std::next` inside the table, at the bottom rung and for a level that
    // is not a rung.
    if (rung == kRungs.begin() || rung == kRungs.end()) {
        return Draw::below(from, 2) ? m_level : kRungs[1];
    }
    return Draw::pick(from, std::array{*std::next(rung), *std::prev(rung), m_level});
}
