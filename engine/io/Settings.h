#pragma once

#include "engine/core/RetryPacing.h"
#include "engine/io/Json.h"

#include <atomic>
#include <map>
#include <mutex>

namespace engine {

/// The key-value settings store. It lives in memory only until `open` gives it a file. A number can be read
/// as any numeric type, and as text. Safe to use from any thread.
class Settings {
public:
    static Settings& shared();

    /// Drops what is held and loads the file. One that cannot be read is kept aside, never overwritten.
    void open(const std::string& path);
    /// Keeps the values but forgets the file, so that nothing more is written.
    void keepInMemory();
    /// Whether the file last opened could not be read and was kept aside: values it held may be missing.
    bool keptAside() const;

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setInt64(std::string_view key, std::int64_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, static_cast<double>(value)); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, value); }

    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void clear();
    std::vector<std::string> keys() const;
    /// A number that changes whenever a value does (or the file is opened again), and that no other store of
    /// the run has had: what was read from this one holds while it stays the same.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }

    /// Replaces the file atomically; costs nothing when nothing changed. False when it could not be written.
    /// After a failure it tries again only when `RetryPacing` says so, and meanwhile keeps the changes, which
    /// go with that write.
    bool flush();
    /// The same, tried at once whatever failed before: for leaving, when there is no later.
    bool flushNow();

    Settings() = default;
    /// Flushes.
    ~Settings();

private:
    void set(std::string_view key, Json value);
    /// Marks a change.
    void revise() { m_revision.store(nextRevision(), std::memory_order_release); }
    static std::uint64_t nextRevision();
    bool write(bool whenDue);
    Json get(std::string_view key) const;

    mutable std::mutex m_mutex;
    std::map<std::string, Json, std::less<>> m_values;
    std::string m_path;
    bool m_changed = false;
    bool m_keptAside = false;
    std::atomic<std::uint64_t> m_revision = nextRevision();
    RetryPacing m_pacing;
};

} // namespace engine
