// Named, synchronous events. Observe with `Object::observe`; announce with `engine::post`.
//
// Observers are called in the order they were added, and posts may nest. One that is removed during a post is
// not called, nor is one added during it.
#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

void post(std::string_view name, const Payload& payload = {});

class Notifications {
public:
    static Notifications& get();
    ~Notifications();

    void add(Object& observer, std::string_view name, TimerKey key,
             std::function<void(const Payload&)> handler);
    void remove(Object& observer, std::string_view name);
    void removeAll(Object& observer);
    void post(std::string_view name, const Payload& payload);
    std::size_t observerCount() const;

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static void removeFrom(Entries& entries, Object& observer);

    /// Looks a name up without making a string of it: a spin posts several.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, Entries, NameHash, std::equal_to<>> m_entries;
};

} // namespace engine
