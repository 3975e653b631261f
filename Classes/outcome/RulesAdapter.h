#pragma once

#include "outcome/GameMode.h"
#include "outcome/SpinRules.h"

/// Runs rules written against `Spin` through the hooks of `GameMode`. Each hook gathers the spin from the
/// game in play (the result grid, the effect queue, the level table, the game's random source, the spin's
/// mode, the free-spin counters, the multiplied wilds and an owed big win), hands it to the rules, and writes
/// back what they changed. Pricing the lines again within a hook prices the game's own grid, as
/// `GameMode::repeatAddEffect` does.
class RulesAdapter : public GameMode {
public:
    void operatNextSpinInfoBeforeLine() override;
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

protected:
    virtual SpinRules& spinRules() = 0;

private:
    void run(void (SpinRules::*step)(Spin&));
};

/// A machine's `GameMode` over its rules object, which it owns.
template <class Rules>
class GameModeWith : public RulesAdapter {
public:
    Rules& rules() { return m_rules; }
    const Rules& rules() const { return m_rules; }

protected:
    SpinRules& spinRules() override { return m_rules; }

private:
    Rules m_rules;
};
