#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Decides which file a sound's name plays, ignoring case: a file of that name, or else the entry of
/// `Sounds/cues.json` under "names", or else the first of its "patterns" that matches.
class SoundCues {
public:
    /// A full path; empty when the name is silent.
    std::string fileFor(std::string_view name);

private:
    void reload();
    std::string resolve(std::string_view name);
    /// A file of that name whatever its case, in the search paths and then the resources.
    std::string findIgnoringCase(std::string_view name);

    bool m_loaded = false;
    unsigned m_revision = 0;
    std::unordered_map<std::string, std::string> m_names;
    std::vector<std::pair<std::string, std::string>> m_patterns;
    std::unordered_map<std::string, std::string> m_resolved;
    /// The files of each folder looked in, by its full path.
    std::unordered_map<std::string, std::vector<std::string>> m_listings;
};

} // namespace engine
