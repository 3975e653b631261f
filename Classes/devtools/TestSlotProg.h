#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"

#include <chrono>
#include <cstdint>
#include <functional>

class GameMainLayer;

/// Measures the return to player of the machine on show: plays it for `kSpins` paid spins within one call,
/// and writes what it spent and won, its features and its bands of win over bet to the log. A bonus game is
/// played by its simulator (`TestBonusGames`), and its win booked as a bonus win.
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

    /// The whole run and its report. Before a spin, `beforeSpin` may see to the coins; a spin that the
    /// balance refuses is still one of the run.
    void slotGameTest();
    /// One simulated game of the machine's bonus, booked: in the last win, the balance and the bonus score.
    void intoCurrTestBonusGame();

    /// Called before every spin of the run.
    std::function<void()> beforeSpin;

    /// The money of the last run, read before the report clears the counters.
    struct Totals {
        std::int64_t spent = 0;
        std::int64_t won = 0;
    };
    const Totals& lastRun() const { return m_lastRun; }

private:
    void writeReport(std::chrono::steady_clock::time_point startTime);

    engine::WeakPtr<GameMainLayer> m_screen;
    Totals m_lastRun;
};
