/*
 * Picks the payout tier of the machine in play, builds the table's file name from it and has the
 * LevelTable load that file. Opening a machine loads every time, while the check before a spin
 * loads only if the tier or the change-reel switch differs from the last check. The tier comes
 * from FeatureCalls and is kept in the settings, from which the constructor reads it back.
 */
#include "tables/PayoutControl.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "tables/LevelTable.h"
#include "util/FeatureCalls.h"

#include <array>
#include <optional>
#include <utility>

namespace {

struct Tier {
    const char* suffix;
    const char* payout;
    const char* logName = nullptr;
};

// Indexed by the value of PAYOUT_CTRL_MODE, so the rows must keep the order of that enum. A row
// without a logName, such as that of PAYOUT_0P5, prints nothing in the report.
constexpr std::array<Tier, 7> kTiers = {{
    {"", "0.95", "095"},
    {"_2p0", "2.0", "2.0"},
    {"_0p5", "0.5"},
    {"_0p85", "0.85", "0.8"},
    {"_1p0", "1.0", "1.0"},
    {"_1p2", "1.2", "1.2"},
    {"_1p5", "1.5"},
}};

/// Null for a stored value that names no tier.
const Tier* findTier(PAYOUT_CTRL_MODE tier) {
    // A negative value becomes a very large index here, so the one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(tier);
    return index < kTiers.size() ? &kTiers[index] : nullptr;
}

/// A line of the return-to-player report, which prints the game's information and leaves its debug lines out.
void logTierName(PAYOUT_CTRL_MODE tier) {
    if (const Tier* known = findTier(tier); known && known->logName) {
        engine::log::info("当前为 {} 赔率", known->logName);
    }
}

} // namespace

// Candy with PAYOUT_1P2 and changeReel gives Orchard_Cvs_Config_Candy_1p2_ChangeReel.csv. An
// unknown tier adds no suffix, and so shares the name of PAYOUT_0P9.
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
    // The result is dropped because the table is loaded either way. The call still records the
    // tier and the switch, so the next check before a spin compares with what was opened.
    takeChanges();
    return reload(levelKey);
}

void PayoutControl::checkBeforeSpin(const std::string& levelKey) {
    if (takeChanges() && reload(levelKey)) {
        FeatureCalls::ask(FeatureCalls::shared().levelTablesRead);
    }
}

void PayoutControl::reloadForTest(const std::string& levelKey) {
    // Marks the tier as checked, so that the next spin does not take it for a change.
    m_checkedTier = chooseTier();
    saveTier();
    if (m_tier != PAYOUT_0P85) {
        logTierName(m_tier);
    }
    if (reload(levelKey)) {
        FeatureCalls::ask(FeatureCalls::shared().levelTablesRead);
    }
}

PAYOUT_CTRL_MODE PayoutControl::chooseTier() {
    m_tier = FeatureCalls::ask(FeatureCalls::shared().playerPayoutTier);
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
    if (const std::optional<bool> changeReel = FeatureCalls::ask(FeatureCalls::shared().changingReelsTall)) {
        // The exchange stands left of the || so that the new switch is stored even when the tier
        // has already changed.
        changed = std::exchange(m_changeReel, *changeReel) != *changeReel || changed;
    }
    if (changed) {
        saveTier();
    }
    return changed;
}

bool PayoutControl::reload(const std::string& levelKey) {
    const bool changeReel = FeatureCalls::ask(FeatureCalls::shared().changingReelsTall).value_or(false);
    const std::string fileName = levelTableFileName(levelKey, m_tier, changeReel);
    if (!m_table.reload(fileName)) {
        engine::log::fault("The level table {} is missing, empty, without pay lines or a slot mode, or with "
                           "more lines than a bet can be counted in",
                           fileName);
        return false;
    }
    return true;
}
