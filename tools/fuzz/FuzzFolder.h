// A fuzz target's own folder, searched before anything else, where it puts the bytes under the name that the
// reader asks for. It is emptied when the target starts, and lasts to its end. The game's log is silent,
// since a line a run would slow the fuzzer down tenfold, unless REELHAVEN_LOG is set.
#pragma once

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

/// The folder, ending in '/'; made and put first on the search paths at the first call.
inline const std::string& folder() {
    // Kept to the very end, for the removal at exit, which runs after the statics are destroyed.
    static const std::string& path = *new std::string([] {
        const char* temporary = std::getenv("TMPDIR");
        std::string made = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
                           "/reelhaven-fuzz-" + std::to_string(::getpid()) + "/";
        engine::Files::remove(made);
        engine::Files::makeFolders(made);
        if (std::getenv("REELHAVEN_LOG") == nullptr) {
            engine::log::setSink([](engine::log::Level, const std::string&) {});
        }
        auto& files = engine::Files::shared();
        files.setWritablePath(made);
        files.addSearchPath(made, true);
        std::atexit([] { engine::Files::remove(folder()); });
        return made;
    }());
    return path;
}

/// Writes the bytes to the file of that name in the folder, and tells the caches that the content changed.
inline std::string put(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + name;
    engine::Files::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Files::shared().contentChanged();
    return path;
}

} // namespace fuzz
