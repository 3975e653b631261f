// Named, synchronous events. Observe with `Object::observe`; announce with `engine::post`.
//
// Observers are called in the order they were added, and posts may nest. One that is removed during a post is
// not called, nor is one added during it.
#pragma once

#include "engine/core/Object.h"

#include <map>
#include <memory>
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

    std::map<std::string, Entries, std::less<>> m_entries;
};

} // namespace engine
