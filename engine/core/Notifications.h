// Named, synchronous events. Observe with `Object::observe`; announce with `engine::post`.
//
// Observers are called in the order they were added, and posts may nest. One that is removed during a post is
// not called, nor is one added during it.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Notifications {
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

public:
    /// A name's observers, found once: a poster that posts one name on every spin keeps its key and posts
    /// by it, which reaches the observers that posting the name would, in the same order, without hashing
    /// the name again. A key that outlives the notifications that made it (a run ended while its poster was
    /// kept) posts by its name.
    class Key {
    private:
        friend class Notifications;
        Key(Entries& entries, std::uint64_t run, std::string_view name)
            : m_entries(&entries), m_run(run), m_name(name) {}
        Entries* m_entries;
        /// The notifications whose list `m_entries` is.
        std::uint64_t m_run;
        std::string m_name;
    };

    static Notifications& get();
    Notifications();
    ~Notifications();

    void add(Object& observer, std::string_view name, TimerKey key,
             std::function<void(const Payload&)> handler);
    void remove(Object& observer, std::string_view name);
    void removeAll(Object& observer);
    void post(std::string_view name, const Payload& payload);
    /// The key of `name`, also one that nothing observes yet.
    Key key(std::string_view name);
    void post(const Key& key, const Payload& payload);
    std::size_t observerCount() const;

private:
    static void removeFrom(Entries& entries, Object& observer);
    static void deliver(const Entries& entries, const Payload& payload);

    /// Looks a name up without making a string of it: a spin posts several.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    /// A name's list stays where it is as long as these notifications do, emptied but never erased: keys
    /// point at it.
    std::unordered_map<std::string, Entries, NameHash, std::equal_to<>> m_entries;
    /// Differs between any two notifications of the process, so that a key knows its own.
    std::uint64_t m_run;
};

void post(std::string_view name, const Payload& payload = {});
/// Posts by a key of the run's notifications.
void post(const Notifications::Key& key, const Payload& payload = {});

} // namespace engine
