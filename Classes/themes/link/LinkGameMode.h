#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/link/LinkRules.h"

#include <type_traits>
#include <utility>

/// What the link rules ask of the game in play: the saved state's bet and last win, the machine's lines,
/// and the jackpot centre's pools of the machine in play.
class LinkGameInPlay final : public LinkGame {
public:
    std::int64_t totalBet() const override;
    std::int64_t lastWin() const override;
    std::vector<LineTypeTag> payLines() const override;
    /// With `reset`, the pool is won: read and started again in one step.
    std::int64_t pool(JACKPOT_TYPE tier, bool reset) override;
    /// The outcome control's big symbol of the spin in hand, and its coin's multiple.
    TAG_SYMBOL_TYPE bigSymbol() const override;
    int bigCoinMultiple() const override;
    void forceBigSymbol(TAG_SYMBOL_TYPE type) override;
    /// The screen is told the new count once the stop's counts are written back (`takeFreeSpinsAdded`).
    void freeSpinsAdded() override { m_freeSpinsAdded = true; }
    /// Whether the rules added free spins since the last call.
    bool takeFreeSpinsAdded() { return std::exchange(m_freeSpinsAdded, false); }

private:
    bool m_freeSpinsAdded = false;
};

/// The game's side of a link machine's rules: the hooks of `GameMode` over them, and what the rules leave
/// to the game around each step (the reels that scatters may land on, the reward-spin state of the outcome
/// control, the count shown, the total owed to a forced big win).
class LinkGameModeBase : public RulesAdapter {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The game in play as the rules see it, for the screen that pays their round.
    LinkGame& game() { return m_game; }
    virtual LinkRules& linkRules() = 0;

protected:
    SpinRules& spinRules() override { return linkRules(); }

private:
    LinkGameInPlay m_game;
};

/// A link machine's `GameMode` over its rules, which it owns; `Rules` is made from the game in play.
template <class Rules>
class LinkGameMode : public LinkGameModeBase {
public:
    Rules& rules() { return m_rules; }
    const Rules& rules() const { return m_rules; }

    LinkRules& linkRules() override { return m_rules; }

    /// Rules that take no step before the lines are priced cost that hook nothing: the spin is not
    /// gathered for it.
    void operatNextSpinInfoBeforeLine() override {
        if constexpr (!std::is_same_v<decltype(&Rules::beforeLines), void (SpinRules::*)(Spin&)>) {
            LinkGameModeBase::operatNextSpinInfoBeforeLine();
        }
    }

private:
    Rules m_rules{game()};
};
