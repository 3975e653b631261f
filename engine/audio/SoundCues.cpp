/*
 * Resolves sound names to file paths and remembers the answers. Each lookup first compares the
 * revision of Files with the one last seen; a change throws away the cue tables, the answers and
 * the folder listings together. A new name is then tried as a file, as a named cue and as a
 * pattern, in that order.
 */
#include "engine/audio/SoundCues.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <algorithm>
#include <fnmatch.h>
#include <strings.h>

namespace engine {
namespace {

constexpr std::string_view kCueFile = "Sounds/cues.json";

std::string lowered(std::string text) {
    // The unsigned type matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char above 127 may be.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace

std::string SoundCues::fileFor(std::string_view name) {
    if (!m_loaded || m_revision != Files::shared().revision()) {
        reload();
    }
    // Silent names are stored too, as empty strings, so an unsuccessful search is not repeated
    // until the files change.
    const auto [entry, isNew] = m_resolved.try_emplace(std::string(name));
    if (isNew && !name.empty()) {
        entry->second = resolve(name);
    }
    return entry->second;
}

void SoundCues::reload() {
    *this = {};
    // Set before parsing, so a corrupt file is warned about once per revision and not at each
    // lookup.
    m_loaded = true;
    m_revision = Files::shared().revision();
    const auto cues = Json::parse(Files::shared().readOptional(kCueFile).value_or("{}"));
    if (!cues) {
        log::warning("Corrupt sound cues: {}", kCueFile);
        return;
    }
    for (const auto& [name, file] : (*cues)["names"].members()) {
        // emplace keeps the first entry when two names differ only in case.
        m_names.emplace(lowered(name), file.asString());
    }
    for (const Json& row : (*cues)["patterns"].items()) {
        m_patterns.emplace_back(lowered(row[0].asString()), row[1].asString());
    }
}

std::string SoundCues::findIgnoringCase(std::string_view name) {
    const Files& files = Files::shared();
    // The exact spelling is tried first, which avoids listing folders.
    if (const auto exact = files.find(name); exact && Files::isFile(*exact)) {
        return *exact;
    }
    const std::string wanted = Files::nameOf(name);
    std::vector<std::string> bases = files.searchPaths();
    bases.push_back(files.resourceRoot());
    for (const std::string& base : bases) {
        const std::string folder = files.fullPath(base + Files::folderOf(name));
        // A folder is listed once for all the names looked for in it, until the files change: the game's
        // folders hold hundreds of files, and each sound that the pack names otherwise is looked for in
        // every one of them.
        auto [listing, isNew] = m_listings.try_emplace(folder);
        if (isNew) {
            listing->second = Files::list(folder);
        }
        for (const std::string& candidate : listing->second) {
            if (strcasecmp(candidate.c_str(), wanted.c_str()) == 0) {
                return folder + candidate;
            }
        }
    }
    return {};
}

std::string SoundCues::resolve(std::string_view name) {
    if (std::string real = findIgnoringCase(name); !real.empty()) {
        return real;
    }
    // A cue whose own file is missing makes the name silent; the search does not go on to later
    // cues.
    const auto fullPath = [](const std::string& cue) { return Files::shared().find(cue).value_or(""); };
    const std::string whole = lowered(std::string(name));
    const std::string bare = Files::nameOf(whole);
    for (const std::string& key : {whole, bare}) {
        if (const auto found = m_names.find(key); found != m_names.end()) {
            return fullPath(found->second);
        }
    }
    // Order decides here, so a narrow pattern has to stand before a broad one. Without flags,
    // fnmatch lets * match a slash as well.
    for (const auto& [pattern, cue] : m_patterns) {
        if (fnmatch(pattern.c_str(), whole.c_str(), 0) == 0 ||
            fnmatch(pattern.c_str(), bare.c_str(), 0) == 0) {
            return fullPath(cue);
        }
    }
    return {};
}

} // namespace engine
