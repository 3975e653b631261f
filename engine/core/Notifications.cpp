#include "engine/core/Notifications.h"

#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {

struct Notifications::Entry {
    /// Null once removed.
    Object* observer;
    TimerKey key;
    std::function<void(const Payload&)> handler;
};

void post(std::string_view name, const Payload& payload) {
    Notifications::get().post(name, payload);
}

void post(const Notifications::Key& key, const Payload& payload) {
    Notifications::get().post(key, payload);
}

namespace {

/// Notifications made in the process, main thread only.
std::uint64_t madeSoFar = 0;

} // namespace

Notifications& Notifications::get() {
    return Registry::get<Notifications>();
}

Notifications::Notifications() : m_run(++madeSoFar) {}

Notifications::~Notifications() {
    const auto all = std::exchange(m_entries, {});
    for (const auto& [name, entries] : all) {
        for (const auto& entry : entries) {
            entry->observer->m_observerCount = 0;
        }
    }
}

void Notifications::add(Object& observer, std::string_view name, TimerKey key,
                        std::function<void(const Payload&)> handler) {
    Entries& entries = m_entries[std::string(name)];
    const auto isSame = [&](const auto& entry) { return entry->observer == &observer && entry->key == key; };
    if (std::ranges::none_of(entries, isSame)) {
        entries.push_back(std::make_shared<Entry>(Entry{&observer, std::move(key), std::move(handler)}));
        ++observer.m_observerCount;
    }
}

void Notifications::removeFrom(Entries& entries, Object& observer) {
    // A handler's captures may own other observers, so they are destroyed only when the list is whole again.
    Entries removed;
    for (const auto& entry : entries) {
        if (entry->observer == &observer) {
            entry->observer = nullptr;
            --observer.m_observerCount;
            removed.push_back(entry);
        }
    }
    if (!removed.empty()) {
        std::erase_if(entries, [](const auto& entry) { return !entry->observer; });
    }
}

void Notifications::remove(Object& observer, std::string_view name) {
    if (const auto found = m_entries.find(name); found != m_entries.end()) {
        removeFrom(found->second, observer);
    }
}

void Notifications::removeAll(Object& observer) {
    // The observers that the removed handlers' captures own may observe names anew as they go, which can
    // rehash the table: the handlers are destroyed only once the walk over it has ended.
    Entries removed;
    for (auto& [name, entries] : m_entries) {
        const std::size_t before = removed.size();
        for (const auto& entry : entries) {
            if (entry->observer == &observer) {
                entry->observer = nullptr;
                --observer.m_observerCount;
                removed.push_back(entry);
            }
        }
        if (removed.size() != before) {
            std::erase_if(entries, [](const auto& entry) { return !entry->observer; });
        }
    }
}

void Notifications::post(std::string_view name, const Payload& payload) {
    if (const auto found = m_entries.find(name); found != m_entries.end()) {
        deliver(found->second, payload);
    }
}

Notifications::Key Notifications::key(std::string_view name) {
    return Key(m_entries[std::string(name)], m_run, name);
}

void Notifications::post(const Key& key, const Payload& payload) {
    if (key.m_run == m_run) {
        deliver(*key.m_entries, payload);
    } else {
        post(key.m_name, payload);
    }
}

void Notifications::deliver(const Entries& entries, const Payload& payload) {
    if (entries.empty()) {
        return;
    }
    if (entries.size() == 1) {
        // Most names have one observer: it is kept alive through its call, without a copy of the list.
        const std::shared_ptr<Entry> only = entries.front();
        if (only->observer) {
            only->handler(payload);
        }
        return;
    }
    const Entries snapshot = entries;
    for (const auto& entry : snapshot) {
        if (entry->observer) {
            entry->handler(payload);
        }
    }
}

std::size_t Notifications::observerCount() const {
    std::size_t count = 0;
    for (const auto& [name, entries] : m_entries) {
        count += entries.size();
    }
    return count;
}

} // namespace engine
