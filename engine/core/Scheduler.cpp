/*
 * Keeps updates and timers in one list, in the order they were scheduled, and runs what is due
 * once a frame. `add` appends an entry and `retire` finishes one by clearing its owner, so that
 * entries can end while `step` walks the list; the sweep after the walk frees them. Each owner's
 * `m_timerCount` follows its unfinished entries. `beginFrame` has to come before `step`, as an
 * entry born in the current frame is passed over.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"
#include "engine/core/Sweep.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    /// Null once the timer is finished or cancelled.
    Object* owner;
    Kind kind;
    std::optional<TimerKey> key;
    Callback callback;
    std::int64_t bornInFrame;
    /// From the last run, or the start, to the next.
    float wait;
    float interval = 0;
    bool inFirstDelay = false;
    // Runs still to come after the next one: 2 gives three runs, 0 gives one, and a negative count
    // never runs down.
    int repeatsLeft = 0;
    double elapsed = 0;
    float sinceLastRun = 0;
    /// The frame that it, or the chain of one-shots that scheduled it, began in.
    std::int64_t since = bornInFrame;
};

Scheduler& Scheduler::get() {
    return Registry::get<Scheduler>();
}

Scheduler::Scheduler() = default;

// The member is emptied first, as destroying the callbacks may destroy objects that come back to
// this scheduler. The old entries die last, after their owners' counts are settled.
Scheduler::~Scheduler() {
    const auto timers = std::exchange(m_timers, {});
    for (const auto& timer : timers) {
        retire(timer.get());
    }
}

Scheduler::Timer& Scheduler::add(Object& owner, Kind kind, std::optional<TimerKey> key, float wait,
                                 Callback callback) {
    ++owner.m_timerCount;
    Timer& timer = *m_timers.emplace_back(
        std::make_unique<Timer>(Timer{&owner, kind, std::move(key), std::move(callback), m_frame, wait}));
    // A one-shot that its owner's running one-shot schedules inherits the start: begun in frame 10
    // and renewed in frame 40, it still counts from 10.
    if (kind == Kind::OneShot && &owner == m_chainOwner) {
        timer.since = m_chainSince;
    }
    return timer;
}

Scheduler::Timer* Scheduler::find(const Object& owner, Kind kind, const std::optional<TimerKey>& key) const {
    if (owner.m_timerCount == 0) {
        return nullptr;
    }
    for (const auto& timer : m_timers) {
        if (timer->owner == &owner && timer->kind == kind && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::retire(Timer* timer) {
    if (timer && timer->owner) {
        --timer->owner->m_timerCount;
        timer->owner = nullptr;
    }
}

// A key that is still pending keeps its first delay and callback; without a key, each call adds
// another timer.
void Scheduler::addOneShot(Object& owner, std::optional<TimerKey> key, float delay, Callback callback) {
    if (!key || !find(owner, Kind::OneShot, key)) {
        add(owner, Kind::OneShot, std::move(key), delay, std::move(callback));
    }
}

// For a key already running only the interval changes; callback, repeats and elapsed time stay.
// With 0.4 elapsed and no first delay, going from 1 to 0.3 makes it due at its next advance.
void Scheduler::addRepeating(Object& owner, TimerKey key, float interval, int repeats, float firstDelay,
                             Callback callback) {
    Timer* timer = find(owner, Kind::Repeating, key);
    if (!timer) {
        timer = &add(owner, Kind::Repeating, std::move(key), firstDelay, std::move(callback));
        timer->inFirstDelay = firstDelay > 0;
        timer->repeatsLeft = repeats;
    }
    timer->interval = interval;
    if (!timer->inFirstDelay) {
        timer->wait = interval;
    }
}

void Scheduler::cancel(Object& owner, const TimerKey& key) {
    retire(find(owner, Kind::OneShot, key));
    retire(find(owner, Kind::Repeating, key));
}

bool Scheduler::has(const Object& owner, const TimerKey& key) const {
    return find(owner, Kind::OneShot, key) || find(owner, Kind::Repeating, key);
}

void Scheduler::addUpdate(Object& owner) {
    if (!find(owner, Kind::Update, std::nullopt)) {
        add(owner, Kind::Update, std::nullopt, 0, [&owner](float dt) { owner.update(dt); }).repeatsLeft =
            kForever;
    }
}

void Scheduler::cancelUpdate(Object& owner) {
    retire(find(owner, Kind::Update, std::nullopt));
}

void Scheduler::cancelAll(Object& owner) {
    for (const auto& timer : m_timers) {
        if (timer->owner == &owner) {
            retire(timer.get());
        }
    }
}

void Scheduler::advance(Timer& timer, float dt) {
    if (!timer.owner || timer.owner->isPaused() || timer.bornInFrame == m_frame) {
        return;
    }
    timer.elapsed += dt;
    timer.sinceLastRun += dt;
    if (timer.elapsed + kTimeTolerance < timer.wait) {
        return;
    }
    // Less than a frame carries over: odd intervals keep their average rate, and no backlog builds up.
    const double late = timer.elapsed - timer.wait;
    // With frames of 0.25 and a wait of 1.1, the fifth frame reaches 1.25 and 0.15 carries over; a
    // whole frame late starts again from 0.
    timer.elapsed = late < dt - kTimeTolerance ? late : 0;
    timer.wait = timer.interval;
    timer.inFirstDelay = false;
    if (timer.kind == Kind::OneShot) {
        m_chainOwner = timer.owner;
        m_chainSince = timer.since;
    }
    if (timer.repeatsLeft == 0) {
        retire(&timer); // before the call, which may so schedule it anew
    } else if (timer.repeatsLeft > 0) {
        --timer.repeatsLeft;
    }
    // A timer retired just above stays allocated until the sweep, so its callback is not destroyed
    // while it runs.
    timer.callback(std::exchange(timer.sinceLastRun, 0.0f));
    m_chainOwner = nullptr;
}

void Scheduler::step(float dt) {
    // Entries that callbacks append lie beyond this count. Appending may move the vector's storage
    // but not the timers, hence the walk by index.
    const std::size_t count = m_timers.size();
    for (const bool updates : {true, false}) {
        for (std::size_t i = 0; i < count; ++i) {
            Timer& timer = *m_timers[i];
            if ((timer.kind == Kind::Update) == updates) {
                advance(timer, dt);
            }
        }
    }
    sweep(m_timers, [](const Timer& timer) { return !timer.owner; });
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_timers, [](const auto& timer) { return timer->owner != nullptr; }));
}

std::size_t Scheduler::timerCount(std::int64_t frames) const {
    return static_cast<std::size_t>(std::ranges::count_if(m_timers, [&](const auto& timer) {
        return timer->owner != nullptr && m_frame - timer->since >= frames;
    }));
}

} // namespace engine
