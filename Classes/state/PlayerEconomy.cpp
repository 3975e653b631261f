/*
 * Keeps the player's balances and level in memory between `initGameData`, which loads them from
 * the user record, and the save methods, which write them back. Coin amounts pass `canCount`
 * before they reach a counter, and a refused one is logged and changes nothing. VIP points are the
 * exception: they are read from the record and stored there in the same call. The last methods
 * place a level among the mystery awards, one for every ten levels.
 */
#include "state/PlayerEconomy.h"

#include "engine/core/Log.h"
#include "state/UserDataCenter.h"
#include "state/XMLParser.h"
#include "tables/VipInfoManager.h"
#include "util/NumAddAndSub.h"

namespace {

constexpr int kLevelsPerAward = 10;

UserDataCenter& user() {
    return *UserDataCenter::ShareUserDataCenter();
}

/// A sign or a letter would enter the digit arithmetic and ruin the total for good.
bool canCount(std::string_view amount) {
    // Empty text passes without a log entry.
    if (amount.empty() || NumAddAndSub::isAmount(amount)) {
        return true;
    }
    engine::log::error("\"{}\" is not an amount of coins", amount);
    return false;
}

// Refusing negatives keeps an addition from lowering a total and a subtraction from raising it.
bool canCount(std::int64_t amount) {
    if (amount >= 0) {
        return true;
    }
    engine::log::error("\"{}\" is not an amount of coins", amount);
    return false;
}

} // namespace

void PlayerEconomy::initGameData() {
    UserDataCenter& record = user();
    // The record is repaired as it loads; a restored one is checked again here.
    record.repairStoredValues();

    // Read only after the repair, or the members would keep the values it replaced.
    m_coins.assign(record.getCoinNum());
    m_gems = record.getDiamond();
    m_totalSpins = record.getTotalSpinNum();
    m_level = record.getCurrLevelNum();
    m_experience = record.getExperVal();
}

bool PlayerEconomy::addTotalDiamondNum(std::int64_t amount) {
    std::int64_t sum = 0;
    // The builtin reports overflow instead of running into undefined behaviour. A negative amount
    // is accepted while the sum stays at zero or more: with 50 gems, -20 leaves 30 and -60 is
    // refused.
    if (__builtin_add_overflow(m_gems, amount, &sum) || sum < 0) {
        engine::log::error("A grant of {} gems to {} is refused", amount, m_gems);
        return false;
    }
    m_gems = sum;
    return true;
}

void PlayerEconomy::addTotalCoinNum(std::string_view amount) {
    if (canCount(amount)) {
        m_coins.add(amount);
    }
}

void PlayerEconomy::addTotalCoinNum(std::int64_t amount) {
    if (canCount(amount)) {
        m_coins.add(amount);
    }
}

bool PlayerEconomy::subTotalCoinNum(std::string_view amount) {
    // False means either a malformed amount or too small a balance; the check comes first, so a
    // malformed one never reaches the counter.
    return canCount(amount) && m_coins.subtract(amount);
}

bool PlayerEconomy::subTotalCoinNum(std::int64_t amount) {
    return canCount(amount) && m_coins.subtract(amount);
}

std::int64_t PlayerEconomy::getCoinNumToUmeng() const {
    constexpr std::size_t kDropped = 2;
    const std::string& coins = m_coins.text();
    const std::size_t kept = coins.size() < kDropped ? coins.size() : coins.size() - kDropped;
    // Cutting the last two digits divides by 100 and rounds down, so "12345" gives 123. It is done
    // on the text because the balance may be too long for a number.
    return NumAddAndSub::toInt64(coins.substr(0, kept));
}

void PlayerEconomy::setCurrLevelIdx(int level, bool saveNow) {
    if (saveNow) {
        user().setCurrLevelIdx(level);
    }
    m_level = level;
}

void PlayerEconomy::setCurrLevelIdx(int level, SqlBatch& batch) {
    user().setCurrLevelIdx(level, batch);
    // The level in memory changes at once, whatever becomes of the batch later.
    m_level = level;
}

void PlayerEconomy::addLastWin(std::string_view amount) {
    if (canCount(amount)) {
        m_lastWin.add(amount);
    }
}

void PlayerEconomy::addLastWin(std::int64_t amount) {
    if (canCount(amount)) {
        m_lastWin.add(amount);
    }
}

void PlayerEconomy::addTotalVipPointsNum(int points) {
    const VipStanding before{user().getVipLevel(), user().getVipPoints()};
    const VipStanding after = VipInfoManager::getInstance()->addPoints(before, points);
    // The flag is only raised here, so a later gain without a new level does not clear it.
    if (after.level > before.level) {
        vipLevelUpFlag = true;
    }
    user().setVipLevel(after.level);
    user().setVipPoints(after.points);
}

void PlayerEconomy::saveTotalCoinNumToXml() const {
    user().setCoinNum(m_coins.text());
}

void PlayerEconomy::saveTotalDiamondNumToXml() const {
    user().setDiamondNum(m_gems);
}

void PlayerEconomy::saveTotalSpinNumToXml() const {
    user().setTotalSpinNum(m_totalSpins);
}

void PlayerEconomy::saveCurrLevelIdxToXml() const {
    user().setCurrLevelIdx(m_level);
}

void PlayerEconomy::saveCurrLevelExperToXml() const {
    user().setCurrLevelExperVal(m_experience);
}

void PlayerEconomy::saveTableTimeToXml() const {
    engine::log::debug("!");
    XMLParser::SharedXMLParser()->setTableTime(m_tableTime);
}

bool PlayerEconomy::isMysteryAwardTip(int level) {
    // Zero is excluded by hand because it also divides by ten. Level 180 counts, 190 does not.
    return level > 0 && level <= getMaxLevel() && level % kLevelsPerAward == 0;
}

int PlayerEconomy::getNowLevelRangeIdx(int level) {
    // Subtracting one keeps an award level in the range it closes: 1 to 10 give 0, 11 gives 1, and
    // 180 or more gives 17.
    return level <= 0 ? -1 : (std::min(level, getMaxLevel()) - 1) / kLevelsPerAward;
}

int PlayerEconomy::getObjLevelIdx() const {
    // Level 7 gives 10, but level 10 gives 20, since its own award is already reached.
    return m_level >= getMaxLevel() ? 0 : (m_level / kLevelsPerAward + 1) * kLevelsPerAward;
}
