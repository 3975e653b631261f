#pragma once

#include "engine/io/Json.h"

namespace engine {

/// XML property lists, as `Json` values: a dict is an object, an array an array; dates and data stay text.
namespace Plist {

std::optional<Json> parse(std::string_view xml);
std::string dump(const Json& root);

/// Reads a file found by `Files`. One that is missing or corrupt is logged and gives nothing.
std::optional<Json> read(std::string_view name);
/// The same for a file that may rightly be absent.
std::optional<Json> readOptional(std::string_view name);
/// Replaces the file at a full path, atomically.
bool write(const std::string& path, const Json& root);

} // namespace Plist
} // namespace engine
