#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"

#include <chrono>
#include <cstdint>
#include <functional>

class GameMainLayer;

/// Measures the return to player of the machine on show: plays it for so many paid spins within one call,
/// and writes what it spent and won, its features and its bands of win over bet to the log. A bonus game is
/// played by the simulator that the machine's row names (`SimulatorRow`), and its win booked as a bonus win.
///
/// The spins are real ones, on the screen's test path: they take the player's coins and move the outcome
/// control, so a tool runs this on a throwaway profile.
class TestSlotProg : public engine::Layer {
public:
    static constexpr int kSpins = 100'000;

    /// The screen plays its bonus games by this harness's simulators until the harness goes.
    static TestSlotProg* create(GameMainLayer* screen);
    ~TestSlotProg() override;
    bool init(GameMainLayer* screen);

    /// The money of a run, and the sum of the squares of each paid spin's win over its bet, from which the
    /// return's standard error follows.
    struct Totals {
        int spins = 0;
        std::int64_t spent = 0;
        std::int64_t won = 0;
        double squaredReturns = 0;

        double rate() const;
        /// How far the return measured may be from the machine's own: the spread of one spin's return over
        /// the root of the spins.
        double standardError() const;
    };

    /// The whole run of `kSpins` spins and its report.
    void slotGameTest();
    /// Plays `spins` more paid spins of the run, counting them in the counters and in `totals()`. Before a
    /// spin, `beforeSpin` may see to the coins; a spin that the balance refuses is still one of the run.
    void play(int spins);
    const Totals& totals() const { return m_totals; }
    /// Writes the report of a run, from the counters and the totals given, which may add up several runs;
    /// then clears the counters. `seconds` is the time that the run took.
    void writeReport(const Totals& totals, double seconds);
    /// One simulated game of the machine's bonus, booked: in the last win, the balance and the bonus score.
    void intoCurrTestBonusGame();

    /// Called before every spin of the run.
    std::function<void()> beforeSpin;

private:
    engine::WeakPtr<GameMainLayer> m_screen;
    Totals m_totals;
};
