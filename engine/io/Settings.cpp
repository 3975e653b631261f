/*
 * Holds named values in memory, loads them from one JSON file and writes them all back when
 * something has changed. `open` fills the store, rescuing what it can from a damaged file; the
 * typed getters copy a value out through `get` and convert it loosely, and `set`, `remove` and
 * `clear` only change memory and mark it as changed. Nothing reaches the disk until `flush`,
 * `flushNow` or the destructor calls `write`. One mutex guards the values, the path and the
 * changed flag, and an empty path means that nothing is saved.
 */
#include "engine/io/Settings.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"

#include <fmt/core.h>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Tries ".bad", then ".bad2", ".bad3" and so on until a name is free, so an earlier damaged copy
// is not overwritten. False means the file could not be moved and is still in place.
bool keepAside(const std::string& path) {
    std::string aside = path + ".bad";
    for (int copy = 2; Files::isFile(aside) || Files::isFolder(aside); ++copy) {
        aside = path + ".bad" + std::to_string(copy);
    }
    return Files::rename(path, aside);
}

/// The whole members before the damage of a file that was cut short or had bytes changed: the longest run of
/// members from its start, each ended by the comma after it, so that no number cut part-way is taken.
std::optional<Json> salvage(std::string_view text) {
    // Only commas directly inside the outer object are noted. For `{"a":1,"b":[2,3],"c":4` these
    // are the ones after 1 and after the bracket; "c" is left out, as its 4 might be the start of
    // 42.
    std::vector<std::size_t> commas;
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inText) {
            // The letter after a backslash is skipped whatever it is, so an escaped quote does not
            // end the text, and the second of two backslashes does not escape the quote after it.
            if (escaped) {
                escaped = false;
            } else if (letter == '\\') {
                escaped = true;
            } else if (letter == '"') {
                inText = false;
            }
            continue;
        }
        if (letter == '"') {
            inText = true;
        } else if (letter == '{' || letter == '[') {
            ++depth;
        } else if (letter == '}' || letter == ']') {
            --depth;
        } else if (letter == ',' && depth == 1) {
            commas.push_back(at);
        }
    }
    // Each run that reads holds every shorter one, so the longest is found by halving.
    std::optional<Json> longest;
    // Runs below `low` have read and those from `high` on have failed. With five commas and damage
    // in the fourth member, run 2 reads, runs 4 and 3 fail, and the three members of run 2 are the
    // result.
    std::size_t low = 0;
    std::size_t high = commas.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        // The text stops before the comma and gets the closing brace that the cut took away.
        std::optional<Json> run = Json::parse(std::string(text.substr(0, commas[middle])) + "}");
        if (run && run->isObject()) {
            longest = std::move(run);
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return longest;
}

} // namespace

std::uint64_t Settings::nextRevision() {
    // Shared by every store, so that a store made after another never repeats one of its numbers.
    static std::atomic<std::uint64_t> last = 0;
    // The first number given is 1. The addition is atomic, so two threads cannot get the same
    // number even with relaxed ordering.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

Settings& Settings::shared() {
    return Registry::get<Settings>();
}

Settings::~Settings() {
    // `flush` might put the write off after an earlier failure, and there is no later chance here.
    flushNow();
}

// Starts over completely: changes not yet written to the previous path are dropped, so flush first
// to keep them.
void Settings::open(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    m_values.clear();
    revise();
    m_path = path;
    m_changed = false;
    m_keptAside = false;
    m_pacing = {};
    // A missing file is not damage: the store starts empty, and the path stays set so that the
    // first change can create it.
    if (!Files::isFile(path)) {
        return;
    }
    const std::string text = Files::readFile(path).value_or("");
    const auto stored = Json::parse(text);
    if (stored && stored->isObject()) {
        m_values.insert(stored->members().begin(), stored->members().end());
    } else if (keepAside(path)) {
        m_keptAside = true;
        // Text that parsed but is not an object, such as an array, has no members to rescue.
        const Json kept = stored ? Json() : salvage(text).value_or(Json());
        m_values.insert(kept.members().begin(), kept.members().end());
        // Written out again at the next flush, so that a start that changes nothing does not lose them.
        m_changed = !m_values.empty();
        const std::size_t count = m_values.size();
        const std::string keptText = count == 0 ? std::string("no value before its damage could be kept")
                                     : count == 1
                                         ? std::string("the 1 value before its damage is kept")
                                         : fmt::format("the {} values before its damage are kept", count);
        log::warning("Cannot read {}: it is kept aside; {}, and the rest start from their defaults", path,
                     keptText);
    } else {
        log::warning("Cannot read or move {}: changes will not be saved", path);
        // With no path, `write` leaves the unreadable file alone and the store goes on in memory.
        m_path.clear();
    }
}

void Settings::keepInMemory() {
    const std::lock_guard lock(m_mutex);
    m_path.clear();
}

bool Settings::keptAside() const {
    const std::lock_guard lock(m_mutex);
    return m_keptAside;
}

// Goes by number: true, 2 and "1" are true and 0 is false, but the text "true" is no number and
// gives the fallback.
bool Settings::getBool(std::string_view key, bool fallback) const {
    return get(key).toInt64(fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get(key).toInt(fallback);
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const {
    return get(key).toInt64(fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    // Narrowed through `Json`, so that a stored 1e300 gives the fallback.
    return Json(getDouble(key, fallback)).asFloat(fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return get(key).toDouble(fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return get(key).toString(fallback);
}

bool Settings::has(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

void Settings::remove(std::string_view key) {
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        revise();
        m_changed = true;
    }
}

void Settings::clear() {
    const std::lock_guard lock(m_mutex);
    // Worked out before the values go, and keeps a change that was already waiting to be written.
    m_changed = m_changed || !m_values.empty();
    m_values.clear();
    revise();
}

std::vector<std::string> Settings::keys() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> result;
    for (const auto& [key, value] : m_values) {
        result.push_back(key);
    }
    return result;
}

bool Settings::flush() {
    return write(true);
}

bool Settings::flushNow() {
    return write(false);
}

// True means that nothing is left to save, which includes a store without a path; false means that
// the write failed or was put off. The lock is held while the file is written, so no change can
// slip in between the copy and the reset of the flag, but other threads wait meanwhile.
bool Settings::write(bool whenDue) {
    const std::lock_guard lock(m_mutex);
    if (!m_changed || m_path.empty()) {
        return true;
    }
    const std::int64_t now = Clock::get().nowMillis();
    if (whenDue && !m_pacing.isDue(now)) {
        return false;
    }
    const Json all = Json::object({m_values.begin(), m_values.end()});
    // A failed write leaves the flag set, so a later flush tries again with the values of that
    // time.
    m_changed = !Files::writeFile(m_path, all.dumpIndented());
    if (!m_changed) {
        if (m_pacing.succeeded() == RetryPacing::Change::Recovered) {
            log::info("{} is written again", m_path);
        }
    } else if (m_pacing.failed(now) == RetryPacing::Change::Failing) {
        log::warning("{} cannot be written; its changes are kept, and writing them is tried again less and "
                     "less often, at least once a minute",
                     m_path);
    }
    return !m_changed;
}

void Settings::set(std::string_view key, Json value) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        // Storing an equal value returns early below and causes no new write. Equality includes
        // the kind, so 1 replaced by 1.0 counts as a change.
        m_values.emplace(key, std::move(value));
    } else if (found->second == value) {
        return;
    } else {
        found->second = std::move(value);
    }
    revise();
    m_changed = true;
}

// Returns a copy, since a reference could be changed by another thread once the lock is released.
// A missing key gives null, which the getters turn into the caller's fallback.
Json Settings::get(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? Json() : found->second;
}

} // namespace engine
