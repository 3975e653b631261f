#pragma once

#include "engine/io/Files.h"

#include <map>

namespace engine {

/// What has been made of content files, by name. It forgets everything when names may have come to mean other
/// files, as when the search paths change.
template <class Value>
class ContentCache {
public:
    /// The cached value, or else what `make()` gives, which is kept unless it is false.
    template <class Make>
    Value get(std::string_view name, Make make) {
        if (const unsigned revision = Files::shared().revision(); revision != m_revision) {
            m_revision = revision;
            m_values.clear();
        }
        if (const auto found = m_values.find(name); found != m_values.end()) {
            return found->second;
        }
        Value value = make();
        if (value) {
            m_values.emplace(name, value);
        }
        return value;
    }

    void clear() { m_values.clear(); }

private:
    std::map<std::string, Value, std::less<>> m_values;
    unsigned m_revision = 0;
};

} // namespace engine
