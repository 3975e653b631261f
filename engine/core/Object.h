// The base of everything that is reference counted, owns timers or observes notifications.
//
// `create<T>(...)` gives a pointer that is good to the end of the frame; keep it longer in a RefPtr, or watch
// it through a WeakPtr. An Object may also be a plain member, a local or a Registry entry. Destruction
// cancels its timers and removes its observers. Main thread only.
#pragma once

#include "engine/core/Payload.h"
#include "engine/core/RefPtr.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// A repeat count without end.
constexpr int kForever = -1;

/// Tells the timers of one owner apart: by name, or by the member they call and the object they call it on.
struct TimerKey {
    std::string name;
    const void* target = nullptr;
    std::array<std::uintptr_t, 2> member{};

    bool operator==(const TimerKey&) const = default;

    template <class C, class F>
    static TimerKey of(const std::type_identity_t<C>* target, F C::*method) {
        TimerKey key{{}, target, {}};
        static_assert(sizeof method <= sizeof key.member);
        std::memcpy(key.member.data(), &method, sizeof method);
        return key;
    }
    static TimerKey named(std::string_view name) { return {std::string(name), nullptr, {}}; }
};

namespace detail {

/// Lets a handler leave out the one argument that it does not need.
template <class Arg, class F>
std::function<void(Arg)> handler(F function) {
    if constexpr (std::is_invocable_v<F&, Arg>) {
        return function;
    } else {
        return [function = std::move(function)](Arg) mutable { function(); };
    }
}

template <class Arg, class C, class F>
std::function<void(Arg)> handler(std::type_identity_t<C>* target, F C::*method) {
    if constexpr (std::is_invocable_v<F C::*, C*, Arg>) {
        return [target, method](Arg argument) { (target->*method)(argument); };
    } else {
        return [target, method](Arg) { (target->*method)(); };
    }
}

} // namespace detail

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second phase of `create`; returning false makes it give null.
    virtual bool init() { return true; }

    // Timers. A callback takes `()` or `(float elapsedSeconds)`. It is a member of this object, a member of a
    // collaborator that lives as long, or any function under a key. A delay of 0 or less means the next
    // frame.

    /// Runs once. While it is pending, scheduling it again changes nothing.
    template <class C, class F>
    void scheduleOnce(F C::*method, float delay) {
        scheduleOnce(self<C>(), method, delay);
    }
    template <class C, class F>
    void scheduleOnce(std::type_identity_t<C>* target, F C::*method, float delay) {
        addOneShot(TimerKey::of(target, method), delay, detail::handler<float>(target, method));
    }
    template <class F>
    void scheduleOnce(std::string_view key, float delay, F function) {
        addOneShot(TimerKey::named(key), delay, detail::handler<float>(std::move(function)));
    }
    /// Runs once, with no key: every call adds a timer, and only `unscheduleAll` or clean-up cancels it.
    void after(float delay, std::function<void()> function);

    /// Runs every `interval` (0: every frame), `repeats` + 1 times; the first run comes after `firstDelay`
    /// when that is positive. Scheduling it again changes the interval and keeps the elapsed time.
    template <class C, class F>
    void schedule(F C::*method, float interval = 0, int repeats = kForever, float firstDelay = 0) {
        schedule(self<C>(), method, interval, repeats, firstDelay);
    }
    template <class C, class F>
    void schedule(std::type_identity_t<C>* target, F C::*method, float interval = 0, int repeats = kForever,
                  float firstDelay = 0) {
        addRepeating(TimerKey::of(target, method), interval, repeats, firstDelay,
                     detail::handler<float>(target, method));
    }
    template <class F>
    void schedule(std::string_view key, float interval, F function, int repeats = kForever,
                  float firstDelay = 0) {
        addRepeating(TimerKey::named(key), interval, repeats, firstDelay,
                     detail::handler<float>(std::move(function)));
    }

    /// Cancels both the one-shot and the repeating timer of a callback.
    template <class C, class F>
    void unschedule(F C::*method) {
        unschedule(self<C>(), method);
    }
    template <class C, class F>
    void unschedule(std::type_identity_t<C>* target, F C::*method) {
        cancelTimer(TimerKey::of(target, method));
    }
    void unschedule(std::string_view key) { cancelTimer(TimerKey::named(key)); }
    /// Cancels every timer, and the per-frame update.
    void unscheduleAll();

    template <class C, class F>
    bool isScheduled(F C::*method) {
        return isScheduled(self<C>(), method);
    }
    template <class C, class F>
    bool isScheduled(std::type_identity_t<C>* target, F C::*method) const {
        return hasTimer(TimerKey::of(target, method));
    }
    bool isScheduled(std::string_view key) const { return hasTimer(TimerKey::named(key)); }

    /// Has `update` called every frame, after the actions and before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Holds the timers, and a node's actions and timeline. Nodes are paused while they are off stage.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    // Notifications (`engine::post` is in Notifications.h). A handler takes `()` or `(const Payload&)`.
    // Observing a name again with the same member, or with any second function, changes nothing.

    template <class C, class F>
    void observe(std::string_view name, F C::*method) {
        observe(name, self<C>(), method);
    }
    template <class C, class F>
    void observe(std::string_view name, std::type_identity_t<C>* target, F C::*method) {
        addObserver(name, TimerKey::of(target, method), detail::handler<const Payload&>(target, method));
    }
    template <class F>
    requires std::invocable<F&> || std::invocable<F&, const Payload&>
    void observe(std::string_view name, F function) {
        addObserver(name, {}, detail::handler<const Payload&>(std::move(function)));
    }
    void unobserve(std::string_view name);
    void unobserveAll();

    /// Holds this object to the end of the frame.
    void keepForFrame();
    int referenceCount() const { return m_references; }

private:
    friend struct detail::Counting;
    friend class Scheduler;
    friend class Notifications;

    template <class C>
    C* self() {
        if constexpr (std::is_base_of_v<Object, C>) {
            return static_cast<C*>(this);
        } else {
            return dynamic_cast<C*>(this);
        }
    }

    void addOneShot(TimerKey key, float delay, std::function<void(float)> callback);
    void addRepeating(TimerKey key, float interval, int repeats, float firstDelay,
                      std::function<void(float)> callback);
    void cancelTimer(const TimerKey& key);
    bool hasTimer(const TimerKey& key) const;
    void addObserver(std::string_view name, TimerKey key, std::function<void(const Payload&)> handler);

    detail::Lifeline* m_lifeline = nullptr;
    int m_references = 1;
    int m_timerCount = 0;
    int m_observerCount = 0;
    bool m_paused = false;
};

/// Makes an object that lives to the end of the frame, or gives null when its `init` fails. The arguments go
/// to a constructor that takes them, followed by `init()`; failing that, to a public `bool
/// init(arguments...)`.
template <class T, class... Args>
T* create(Args&&... args) {
    if constexpr (std::is_constructible_v<T, Args...>) {
        T* object = new T(std::forward<Args>(args)...);
        detail::Counting::adopt(object);
        return static_cast<Object*>(object)->init() ? object : nullptr;
    } else {
        T* object = new T();
        detail::Counting::adopt(object);
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    }
}

/// Any value as an object, for a payload: `post(name, box(text))`, then
/// `payload.as<Boxed<std::string>>()->value`.
template <class T>
struct Boxed : Object {
    explicit Boxed(T boxed) : value(std::move(boxed)) {}
    T value;
};

template <class T>
Boxed<T>* box(T value) {
    return create<Boxed<T>>(std::move(value));
}

/// The class of an object as it is written in the source, for logs and reports.
std::string classNameOf(const Object& object);

} // namespace engine
