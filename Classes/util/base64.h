#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Base64 of RFC 4648, padded with "=".
std::string base64_encode(std::string_view bytes);

/// Decodes up to the first character outside the alphabet; the rest is ignored.
std::vector<uint8_t> base64_decode(std::string_view text);
