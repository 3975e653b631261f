#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

/// Not in the Registry: lines are written from any thread, and before and after a run.
struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

Output& output() {
    static Output instance;
    return instance;
}

constexpr std::array kLevelNames{"debug", "info", "warning", "error", "content fault"};

} // namespace

void write(Level level, const std::string& line) {
    const std::scoped_lock lock(output().mutex);
    if (output().sink) {
        output().sink(level, line);
    } else if (level != Level::Debug) {
        std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<std::size_t>(level)], line.c_str());
    }
}

void setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

} // namespace engine::log
