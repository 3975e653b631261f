#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rapid/TwinRapidRules.h"

/// The twin rapid rules in play: `TwinRapidRules` over the game's spin. It hands the placed rapid symbols to
/// the reels (the counting ones, and on a machine with mixed symbols those apart), writes their icon kinds
/// into the grid, keeps the last reel free of anticipation, and adds the wheel's free spins to the game.
class GameModeTwinRapid : public RulesAdapter {
public:
    explicit GameModeTwinRapid(const TwinRapidTheme& theme) : m_rules(theme) {}

    TwinRapidRules& rules() { return m_rules; }
    const TwinRapidRules& rules() const { return m_rules; }

    /// The rules take no step before the lines.
    void operatNextSpinInfoBeforeLine() override {}
    void operatNextSpinInfo() override;

    /// Adds free spins that the wheel awards, outside a spin.
    void addFreeSpinNum(int spins);
    int getAddFreeSpinNum() const { return m_rules.addedFreeSpins(); }

    /// The bet has changed: the counting symbols are dropped and the spin's rapid symbols drawn again.
    void changeBet();

protected:
    SpinRules& spinRules() override { return m_rules; }

private:
    void handToReels() const;

    TwinRapidRules m_rules;
};
