#pragma once

#include "tables/PayoutTier.h"

#include <string>

class LevelTable;

/// The level table of a machine in one tier, as in "Orchard_Cvs_Config_Candy_1p2.csv".
std::string levelTableFileName(const std::string& levelKey, PAYOUT_CTRL_MODE tier, bool changeReel);

/// Decides which tier of its level table the machine in play uses, and reloads the table when that changes.
/// The outcome control names the tier (`FeatureCalls::playerPayoutTier`): new players get generous tiers;
/// from level 36 on, the odds pool of the current bet decides.
class PayoutControl {
public:
    explicit PayoutControl(LevelTable& table);

    /// These three keep the record, and log an error, when the tier's file is missing.
    bool openMachine(const std::string& levelKey);
    void checkBeforeSpin(const std::string& levelKey);
    void reloadForTest(const std::string& levelKey);

    PAYOUT_CTRL_MODE chooseTier();
    void saveTier() const;
    std::string tierName() const;
    void logTier();
    int nextPayoutSpinIdx() const { return m_nextPayoutSpinIdx; }

private:
    /// Chooses the tier and looks at the change-reel switch; true, and the tier saved, if either has changed.
    bool takeChanges();
    bool reload(const std::string& levelKey);

    LevelTable& m_table;
    PAYOUT_CTRL_MODE m_tier;
    PAYOUT_CTRL_MODE m_checkedTier = m_tier; ///< The tier that the record was last loaded for.
    int m_nextPayoutSpinIdx;
    bool m_changeReel = false;
};
