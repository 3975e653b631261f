#pragma once

#include "engine/io/Files.h"

#include <functional>
#include <map>
#include <utility>

namespace engine {

/// A content file that a name found: its full path and its bytes.
struct SourceFile {
    std::string path;
    std::string bytes;
};

/// What was parsed of content files, by name. Unlike a `ContentCache` it outlives a change of the search
/// paths or of the files under them (`Files::revision`) for as long as the name still finds a file of the
/// same bytes: the first use after such a change reads the file again, and parses it only when the path or
/// the bytes differ. So what the next scene reads of the last one's files is not parsed again, while a file
/// that was replaced, removed or shadowed by a folder added in front is read afresh.
template <class Value>
class ParseCache {
public:
    /// The value kept for `name`, or else what `parse(file)` gives, which is kept unless it is false; `file`
    /// is null when the name finds nothing. `holds(value)` tells whether what a kept value drew from files
    /// other than its own (a font's pages) still holds when the files may have changed.
    template <class Parse, class Holds>
    Value get(std::string_view name, Parse parse, Holds holds) {
        const unsigned revision = Files::shared().revision();
        auto kept = m_entries.find(name);
        if (kept != m_entries.end() && kept->second.checkedAt == revision) {
            kept->second.isUsed = true;
            return kept->second.value;
        }
        const auto path = Files::shared().find(name);
        auto bytes = path ? Files::readFile(*path) : std::nullopt;
        if (kept != m_entries.end()) {
            Entry& entry = kept->second;
            if (bytes && entry.path == *path && entry.size == bytes->size() &&
                entry.digest == digestOf(*bytes) && holds(std::as_const(entry.value))) {
                entry.checkedAt = revision;
                entry.isUsed = true;
                return entry.value;
            }
            m_entries.erase(kept);
        }
        if (!bytes) {
            return parse(static_cast<const SourceFile*>(nullptr));
        }
        const SourceFile file{*path, std::move(*bytes)};
        Value value = parse(&file);
        if (value) {
            m_entries.insert_or_assign(std::string(name), Entry{value, file.path, file.bytes.size(),
                                                                digestOf(file.bytes), revision, true});
        }
        return value;
    }
    template <class Parse>
    Value get(std::string_view name, Parse parse) {
        return get(name, std::move(parse), [](const Value&) { return true; });
    }

    /// Whether a value for `name` is kept and known to be current, with no file read.
    bool isCurrent(std::string_view name) const {
        const auto kept = m_entries.find(name);
        return kept != m_entries.end() && kept->second.checkedAt == Files::shared().revision();
    }

    /// Drops what no `get` asked for since the last call: what a scene that has gone read, and the next one
    /// does not.
    void removeUnused() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.isUsed; });
        for (auto& [name, entry] : m_entries) {
            entry.isUsed = false;
        }
    }
    void clear() { m_entries.clear(); }
    std::size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        Value value;
        std::string path;
        std::size_t size = 0;
        std::size_t digest = 0;
        /// The files' revision at which the path and bytes were last found the same.
        unsigned checkedAt = 0;
        bool isUsed = false;
    };

    static std::size_t digestOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace engine
