/*
 * Turns bytes into base64 text and back by moving bits through a small accumulator, whose lowest
 * `pendingBits` bits are the ones still to be written.
 */
#include "util/base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

} // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char byte : bytes) {
        pending = pending << kByteBits | static_cast<uint8_t>(byte);
        pendingBits += kByteBits;
        while (pendingBits >= kDigitBits) {
            pendingBits -= kDigitBits;
            // The remainder by 64 keeps the low six bits, so bits already written may stay in
            // `pending`.
            text += kAlphabet[(pending >> pendingBits) % kAlphabet.size()];
        }
    }
    if (pendingBits > 0) {
        // The leftover bits are filled up with zeros on the right: "M" leaves 01, which becomes
        // 010000, giving "TQ" and, padded, "TQ==".
        text += kAlphabet[(pending << (kDigitBits - pendingBits)) % kAlphabet.size()];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::vector<uint8_t> base64_decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const size_t digit = kAlphabet.find(character);
        // Padding ends the text, and so does a line break.
        if (digit == std::string_view::npos) {
            break;
        }
        pending = pending << kDigitBits | static_cast<uint32_t>(digit);
        pendingBits += kDigitBits;
        if (pendingBits >= kByteBits) {
            pendingBits -= kByteBits;
            bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}
