#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Object;
}

/// Takes a shown number to its target in equal steps, and never past it. It runs on a timer of its owner, so
/// it waits and ends with that node. Keep it as a member: `CountUp m_countUp{*this};`.
///
///     m_countUp.start({.to = win, .step = win / 20, .interval = 0.05f,
///                      .show = [this](int64_t value) { showWin(value); }, .done = [this] { showButtons();
///                      }});
class CountUp {
public:
    struct Plan {
        int64_t from = 0;
        int64_t to = 0;     ///< May lie below `from`.
        int64_t step = 1;   ///< The size of a step; at least 1 is used, so that small amounts arrive too.
        float interval = 0; ///< Seconds between steps; 0 for every frame.
        std::function<void(int64_t)> show{}; ///< After each step, the last one too.
        std::function<void()> done{}; ///< Once, after the target was shown. It may start the next count.
    };

    explicit CountUp(engine::Object& owner) : m_owner(owner) {}
    CountUp(const CountUp&) = delete;
    CountUp& operator=(const CountUp&) = delete;
    ~CountUp() { stop(); }

    /// The first step comes after one interval. A count that is running is dropped without its `done`.
    void start(Plan plan);
    /// Jumps to the end, as on a tap; nothing unless it is running.
    void finish();
    /// Stops where it is, without `done`.
    void stop();

    bool isRunning() const;
    int64_t value() const { return m_value; }

private:
    void tick();
    void moveTo(int64_t value);

    engine::Object& m_owner;
    Plan m_plan;
    int64_t m_value = 0;
};
