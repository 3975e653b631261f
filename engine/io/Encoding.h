// The packings that content files use for the data inside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Skips whatever is not of the alphabet, such as line breaks and padding.
std::string decodeBase64(std::string_view text);

/// Unpacks zlib or gzip data. Nothing when it is neither, is cut off, or would grow beyond `limit` bytes.
std::optional<std::string> inflated(std::string_view packed, std::size_t limit = 16 << 20);

} // namespace engine
