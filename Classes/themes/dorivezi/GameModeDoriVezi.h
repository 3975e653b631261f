#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/dorivezi/DoriVeziRules.h"

#include <array>

/// DoriVezi's rules in play: `DoriVeziRules` over the game's spin, with the base-play frames and the cycle's
/// count kept in the settings store across runs, and the level table's values switched by the free-spin
/// option in play.
class GameModeDoriVezi : public GameModeWith<DoriVeziRules> {
public:
    static constexpr const char* kWildDataKey = "DoriVezi_wilddata";
    static constexpr const char* kCurrSpinNumKey = "DoriVezi_currSpinNum";
    /// The bet index the stored frames belong to; the screen keeps it.
    static constexpr const char* kBetIdxKey = "DoriVezi_betidx";

    /// Reads the store and keeps the level table's base and free-spin values.
    GameModeDoriVezi();

    void setNowSpinEffect() override;

    /// The settlement threshold of the level data.
    int settlementSpinNum() const { return DoriVeziRules::settlementSpins(getLevelData()); }

    /// Ends the frame cycle; the store is written at the next `writeWildData`.
    void removeNormalAllWildFrame();
    void writeWildData() const;
    /// The chosen option's free spins, handed to the free-spin count, and the spins a retrigger adds.
    void addFreeSpinNum(int spins, int addSpins);
    /// Writes free-spin kind 0, 1 or 2's values into the level table, or with -1 the base values back;
    /// another kind changes nothing. The per-reel big-symbol values are then reloaded.
    void setProData(int kind);

private:
    void refreshCounter();

    DoriVeziProbs m_baseProbs;
    std::array<DoriVeziProbs, 3> m_fsProbs;
};
