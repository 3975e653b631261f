#pragma once

#include "outcome/GameMode.h"
#include "outcome/SpinRules.h"

#include <functional>
#include <type_traits>

/// Runs rules written against `Spin` through the hooks of `GameMode`. Each hook gathers the spin from the
/// game in play (the result grid, the effect queue, the level table, the game's random source, the spin's
/// mode and bet, the free-spin counters, the round of respins, the multiplied wilds and an owed big win),
/// hands it to the rules, and writes back what they changed. Pricing the lines again within a hook prices the
/// game's own grid, as `GameMode::repeatAddEffect` does.
class RulesAdapter : public GameMode {
public:
    void operatNextSpinInfoBeforeLine() override;
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

protected:
    virtual SpinRules& spinRules() = 0;
    /// Runs one step of the rules' own on the game's spin, as the hooks run theirs: for a step that the game
    /// calls outside the spin cycle (a popup's answer, a developer hook).
    void runOnSpin(const std::function<void(Spin&)>& step);
    /// Runs a step of the rules' own that reads and rewrites nothing of the spin but its grid, drawing from
    /// the game's source: only the grid is taken from the game and written back, where a hook gathers the
    /// whole spin.
    void runOnGrid(const std::function<void(SymbolGrid&, engine::Random&)>& step);

private:
    void run(void (SpinRules::*step)(Spin&));
};

/// A machine's `GameMode` over its rules object, which it owns. A step that the rules leave as it is costs a
/// spin nothing: the hook does not gather the spin for it.
///
/// `Present`, where it is given, is the rules' own step (a member taking nothing) that keeps the stopped spin
/// for the screen: it runs when the screen stores the spin's effects (`preStoreEffectDate`), and only then.
/// A machine whose mode adds nothing else names it with an alias beside its screen:
/// `using GameModeDazov = GameModeWith<DazovRules, &DazovRules::present>;`.
template <class Rules, auto Present = nullptr>
class GameModeWith : public RulesAdapter {
public:
    Rules& rules() { return m_rules; }
    const Rules& rules() const { return m_rules; }

    void operatNextSpinInfoBeforeLine() override {
        if constexpr (takes(&Rules::beforeLines)) {
            RulesAdapter::operatNextSpinInfoBeforeLine();
        }
    }
    void operatNextSpinInfo() override {
        if constexpr (takes(&Rules::drawn)) {
            RulesAdapter::operatNextSpinInfo();
        }
    }
    void setNowSpinEffect() override {
        if constexpr (takes(&Rules::stopped)) {
            RulesAdapter::setNowSpinEffect();
        }
    }
    bool evaluatesDrawnGridAgain() override { return m_rules.pricesDrawnGridAgain(); }
    void preStoreEffectDate() override {
        if constexpr (!std::is_null_pointer_v<decltype(Present)>) {
            (m_rules.*Present)();
        }
    }

protected:
    SpinRules& spinRules() override { return m_rules; }

private:
    /// Whether the rules (or a base of theirs below `SpinRules`) declare the step.
    template <class Step>
    static constexpr bool takes(Step /*step*/) {
        return !std::is_same_v<Step, void (SpinRules::*)(Spin&)>;
    }

    Rules m_rules;
};
