// The log, in fmt's `{}` style. Safe from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Fault };

void write(Level level, const std::string& line);

/// Sends every line to `sink` instead of stderr (which leaves out Debug); an empty one goes back to stderr.
using Sink = std::function<void(Level, const std::string&)>;
void setSink(Sink sink);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A content fault: a layout, picture, font or member that is missing or corrupt, or a failed SQL statement.
/// The game goes on; a test fails unless it expects the fault. Name the file.
template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
