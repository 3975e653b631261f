#include "tables/PayoutControl.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/LevelTable.h"

#include <array>
#include <utility>

namespace {

struct Tier {
    const char* suffix;
    const char* payout;
    const char* logName = nullptr;
};

constexpr std::array<Tier, 7> kTiers = {{
    {"", "0.95", "095"},
    {"_2p0", "2.0", "2.0"},
    {"_0p5", "0.5"},
    {"_0p85", "0.85", "0.8"},
    {"_1p0", "1.0", "1.0"},
    {"_1p2", "1.2", "1.2"},
    {"_1p5", "1.5"},
}};

constexpr int kLastBeginnerLevel = 19;
constexpr int kLastEvenLevel = 35;

/// Null for a stored value that names no tier.
const Tier* findTier(PAYOUT_CTRL_MODE tier) {
    const auto index = static_cast<std::size_t>(tier);
    return index < kTiers.size() ? &kTiers[index] : nullptr;
}

/// A line of the return-to-player report, which prints the game's information and leaves its debug lines out.
void logTierName(PAYOUT_CTRL_MODE tier) {
    if (const Tier* known = findTier(tier); known && known->logName) {
        engine::log::info("当前为 {} 赔率", known->logName);
    }
}

PAYOUT_CTRL_MODE tierForPlayer() {
    DataCenter* data = DataCenter::SharedDataCenter();
    if (data->machine.gemBetMode) {
        return PAYOUT_2P0;
    }
    const int level = data->getCurrLevelIdx();
    if (level <= kLastEvenLevel) {
        return level <= kLastBeginnerLevel ? PAYOUT_1P2 : PAYOUT_1P0;
    }
    switch (OddsManager::getInstance()->getCurrOdds()) {
    case ODDS_HIGH:
        return PAYOUT_1P2;
    case ODDS_LOW:
        return PAYOUT_0P85;
    default:
        return PAYOUT_0P9;
    }
}

bool isChangeReelMachine() {
    return DataCenter::SharedDataCenter()->getCurrIsChangeReelLineCsvLevel();
}

} // namespace

std::string levelTableFileName(const std::string& levelKey, PAYOUT_CTRL_MODE tier, bool changeReel) {
    const Tier* known = findTier(tier);
    return "Orchard_Cvs_Config_" + levelKey + (known ? known->suffix : "") +
           (changeReel ? "_ChangeReel" : "") + ".csv";
}

PayoutControl::PayoutControl(LevelTable& table)
    : m_table(table), m_tier(static_cast<PAYOUT_CTRL_MODE>(
                          engine::Settings::shared().getInt(kCurrPayoutModeKey, PAYOUT_1P2))),
      m_nextPayoutSpinIdx(engine::Settings::shared().getInt(kNextPayoutSpinIdxKey)) {}

bool PayoutControl::openMachine(const std::string& levelKey) {
    m_table.forgetFiles();
    takeChanges();
    return reload(levelKey);
}

void PayoutControl::checkBeforeSpin(const std::string& levelKey) {
    if (takeChanges() && reload(levelKey)) {
        ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb();
    }
}

void PayoutControl::reloadForTest(const std::string& levelKey) {
    m_checkedTier = chooseTier();
    saveTier();
    if (m_tier != PAYOUT_0P85) {
        logTierName(m_tier);
    }
    if (reload(levelKey)) {
        ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb();
    }
}

PAYOUT_CTRL_MODE PayoutControl::chooseTier() {
    m_tier = tierForPlayer();
    return m_tier;
}

void PayoutControl::saveTier() const {
    engine::Settings::shared().setInt(kCurrPayoutModeKey, m_tier);
    engine::Settings::shared().flush();
}

std::string PayoutControl::tierName() const {
    const Tier* known = findTier(m_tier);
    return known ? std::string("当前赔率模式为: ") + known->payout : std::string();
}

void PayoutControl::logTier() {
    if (chooseTier() != PAYOUT_2P0) {
        logTierName(m_tier);
    }
}

bool PayoutControl::takeChanges() {
    // Compared with the tier of the last check: a tool that only asked for the tier must not hide a change.
    const PAYOUT_CTRL_MODE last = std::exchange(m_checkedTier, chooseTier());
    bool changed = last != m_tier;
    if (isChangeReelMachine()) {
        const bool changeReel = ProbabilityCtrl::SharedProbaInfo()->isTallReel();
        changed = std::exchange(m_changeReel, changeReel) != changeReel || changed;
    }
    if (changed) {
        saveTier();
    }
    return changed;
}

bool PayoutControl::reload(const std::string& levelKey) {
    const bool changeReel = isChangeReelMachine() && ProbabilityCtrl::SharedProbaInfo()->isTallReel();
    const std::string fileName = levelTableFileName(levelKey, m_tier, changeReel);
    if (!m_table.reload(fileName)) {
        engine::log::fault("The level table {} is missing or empty", fileName);
        return false;
    }
    return true;
}
