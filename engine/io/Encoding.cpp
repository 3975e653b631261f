/*
 * Decodes base64 through a small bit buffer, and unpacks zlib or gzip data chunk by chunk under a
 * size limit.
 */
#include "engine/io/Encoding.h"

#include <array>

#define ZLIB_CONST
#include <zlib.h>

namespace engine {

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) {
            continue;
        }
        // For "TWFu", T (19) and W (22) make 1238 in 12 bits; shifting off 4 leaves 77, which is
        // 'M'. Bits already written are cut off by the cast.
        pending = pending << 6 | digit;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<char>(pending >> pendingBits));
        }
    }
    return bytes;
}

std::optional<std::string> inflated(std::string_view packed, std::size_t limit) {
    // Added to the window bits, this makes zlib tell the two headers apart itself.
    constexpr int kEitherHeader = 32;
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string bytes;
    std::array<char, 16384> chunk;
    int status = inflateInit2(&stream, MAX_WBITS + kEitherHeader);
    // A pass may overshoot the limit by up to one chunk, so the size is checked again at the end.
    while (status == Z_OK && bytes.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && bytes.size() <= limit ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace engine
