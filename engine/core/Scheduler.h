// Runs the per-frame updates and the timers. Game code uses it through `Object::schedule` and its kin.
//
// A timer fires at most once a frame, never in the frame that scheduled it, and those due together fire in
// the order they were scheduled.
#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    static Scheduler& get();
    Scheduler();
    ~Scheduler();

    void addOneShot(Object& owner, std::optional<TimerKey> key, float delay, Callback callback);
    void addRepeating(Object& owner, TimerKey key, float interval, int repeats, float firstDelay,
                      Callback callback);
    void cancel(Object& owner, const TimerKey& key);
    bool has(const Object& owner, const TimerKey& key) const;
    void addUpdate(Object& owner);
    void cancelUpdate(Object& owner);
    void cancelAll(Object& owner);

    /// Marks the start of a frame: what is scheduled from here on waits for the next one.
    void beginFrame() { ++m_frame; }
    /// Runs the updates, then the timers that are due.
    void step(float dt);
    std::size_t timerCount() const;
    /// Those pending for `frames` frames or more, an update or a repeating timer from its start and a
    /// one-shot from the first of those of its owner that scheduled each other in turn: what has come to
    /// stay, leaving out what a burst of activity starts and soon ends.
    std::size_t timerCount(std::int64_t frames) const;

private:
    enum class Kind { Update, OneShot, Repeating };
    struct Timer;

    Timer& add(Object& owner, Kind kind, std::optional<TimerKey> key, float wait, Callback callback);
    Timer* find(const Object& owner, Kind kind, const std::optional<TimerKey>& key) const;
    void advance(Timer& timer, float dt);
    static void retire(Timer* timer);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::int64_t m_frame = 0;
    /// The owner of the one-shot that is running, and the frame that its chain began in.
    const Object* m_chainOwner = nullptr;
    std::int64_t m_chainSince = 0;
};

} // namespace engine
