// Owns every process-wide value for the length of one run, so that a test can quit and start again.
//
//     DataCenter* DataCenter::SharedDataCenter() { return &engine::Registry::get<DataCenter>(); }
//
// Main thread only: hand a worker a reference to what it needs. A private constructor needs
// `friend class engine::Registry`. No `init` is called.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Registry {
public:
    /// The run's T, constructed on first use. Its constructor may get other entries, and from its body even
    /// T.
    template <class T>
    static T& get() {
        return slot<T> ? *slot<T> : construct<T, T>();
    }

    /// The run's T, or null when nothing has made one (or it is already destroyed).
    template <class T>
    static T* find() {
        return slot<T>;
    }

    /// Makes the run's T as an `Actual` (T, or an implementation of it) from arguments, in place of any
    /// earlier.
    template <class T, class Actual = T, class... Args>
    static Actual& emplace(Args&&... args) {
        erase<T>();
        return construct<T, Actual>(std::forward<Args>(args)...);
    }

    /// Destroys the run's T now; the next `get` makes a new one.
    template <class T>
    static void erase() {
        destroy(&slot<T>);
    }

    /// Ends the run: destroys the entries, the last one finished first.
    static void clear();

private:
    template <class T, class Actual, class... Args>
    static Actual& construct(Args&&... args) {
        Actual* storage = std::allocator<Actual>().allocate(1);
        if constexpr (std::is_same_v<T, Actual>) {
            slot<T> = storage;
        }
        Actual* entry = ::new (static_cast<void*>(storage)) Actual(std::forward<Args>(args)...);
        slot<T> = entry;
        add(&slot<T>, [] {
            auto* dying = static_cast<Actual*>(slot<T>);
            dying->~Actual();
            slot<T> = nullptr;
            std::allocator<Actual>().deallocate(dying, 1);
        });
        return *entry;
    }

    static void add(const void* key, void (*destroyer)());
    static void destroy(const void* key);

    template <class T>
    static inline T* slot = nullptr;
};

} // namespace engine
