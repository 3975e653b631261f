/*
 * Carries out reference counting, weak watching and clean-up for Object, and passes its timers and
 * observers on to the shared Scheduler and Notifications. An object starts with one reference;
 * when release takes the last, watchers are cut off first, and the destructor then withdraws
 * timers and observers. The timer and observer counts let an object that has none skip those
 * services.
 */
#include "engine/core/Object.h"

#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scheduler.h"

#include <cxxabi.h>
#include <limits>

namespace engine {

namespace detail {

void Counting::retain(const Object* object) {
    if (object) {
        ++const_cast<Object*>(object)->m_references;
    }
}

void Counting::release(const Object* object) {
    auto* counted = const_cast<Object*>(object);
    if (!counted || --counted->m_references > 0) {
        return;
    }
    // From here on watchers read null, and a destructor that briefly holds `this` does not delete it again.
    counted->m_references = std::numeric_limits<int>::max() / 2;
    // Done before the delete, so that a WeakPtr already reads null while derived destructors run;
    // ~Object would come too late for them.
    if (counted->m_lifeline) {
        counted->m_lifeline->alive = false;
    }
    delete counted;
}

// The pool takes its hold before the first reference is dropped, by a plain decrement that, unlike
// release, never deletes.
void Counting::adopt(Object* object) {
    object->keepForFrame();
    --object->m_references;
}

Lifeline* Counting::watch(const Object* object) {
    if (!object) {
        return nullptr;
    }
    Lifeline*& lifeline = const_cast<Object*>(object)->m_lifeline;
    if (!lifeline) {
        lifeline = new Lifeline;
    }
    // A new lifeline starts at 1, the object's own share, so the first watcher makes it 2.
    ++lifeline->holders;
    return lifeline;
}

void Counting::unwatch(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) {
        delete lifeline;
    }
}

} // namespace detail

Object::~Object() {
    unscheduleAll();
    unobserveAll();
    // Also reached without release, as for a local or a member, so watchers are told here too; the
    // last holder frees the lifeline.
    if (m_lifeline) {
        m_lifeline->alive = false;
        detail::Counting::unwatch(m_lifeline);
    }
}

void Object::keepForFrame() {
    ReleasePool::get().add(this);
}

void Object::after(float delay, std::function<void()> function) {
    Scheduler::get().addOneShot(*this, std::nullopt, delay, detail::handler<float>(std::move(function)));
}

void Object::addOneShot(TimerKey key, float delay, std::function<void(float)> callback) {
    Scheduler::get().addOneShot(*this, std::move(key), delay, std::move(callback));
}

void Object::addRepeating(TimerKey key, float interval, int repeats, float firstDelay,
                          std::function<void(float)> callback) {
    Scheduler::get().addRepeating(*this, std::move(key), interval, repeats, firstDelay, std::move(callback));
}

void Object::cancelTimer(const TimerKey& key) {
    if (m_timerCount > 0) {
        Scheduler::get().cancel(*this, key);
    }
}

bool Object::hasTimer(const TimerKey& key) const {
    return m_timerCount > 0 && Scheduler::get().has(*this, key);
}

void Object::unscheduleAll() {
    if (m_timerCount > 0) {
        Scheduler::get().cancelAll(*this);
    }
}

void Object::scheduleUpdate() {
    Scheduler::get().addUpdate(*this);
}

void Object::unscheduleUpdate() {
    // Relies on the timer count including the per-frame update; otherwise the update would go on.
    if (m_timerCount > 0) {
        Scheduler::get().cancelUpdate(*this);
    }
}

void Object::addObserver(std::string_view name, TimerKey key, std::function<void(const Payload&)> handler) {
    Notifications::get().add(*this, name, std::move(key), std::move(handler));
}

void Object::unobserve(std::string_view name) {
    if (m_observerCount > 0) {
        Notifications::get().remove(*this, name);
    }
}

void Object::unobserveAll() {
    if (m_observerCount > 0) {
        Notifications::get().removeAll(*this);
    }
}

std::string classNameOf(const Object& object) {
    const char* mangled = typeid(object).name();
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // mangled name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

} // namespace engine
