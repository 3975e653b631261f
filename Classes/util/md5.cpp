/*
 * Computes the MD5 digest of a byte stream, fed in pieces or taken whole from a string or a file.
 * Init sets the chaining state, Update gathers bytes into a 64-byte block and folds each full one
 * into that state, and Finalize pads the stream through Update and writes out the digest. The
 * helpers at the end run that sequence on a fresh object and return hex text.
 */
#include "util/md5.h"

#include <bit>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

namespace {

constexpr size_t kSteps = 64;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The standard defines the additive constants as the first 32 bits of |sin(i + 1)|.
const std::array<uint32_t, kSteps>& sineTable() {
    static const auto table = [] {
        std::array<uint32_t, kSteps> values{};
        for (size_t i = 0; i < kSteps; ++i) {
            values[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(i + 1))), 32));
        }
        return values;
    }();
    return table;
}

} // namespace

void md5::Init() {
    m_state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    m_length = 0;
}

void md5::Update(const void* bytes, size_t length) {
    const auto* input = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < length; ++i) {
        // The length modulo 64 is also the next free slot, so no separate fill count has to be
        // kept in step.
        m_block[m_length++ % kBlockSize] = input[i];
        if (m_length % kBlockSize == 0) {
            absorbBlock();
        }
    }
}

void md5::Finalize() {
    // Taken before the padding, since each appended byte goes through Update and raises m_length.
    const uint64_t bits = m_length * 8;
    const auto append = [this](uint8_t byte) { Update(&byte, 1); };
    append(0x80);
    // Leaves 8 bytes of a block for the bit count. A 3-byte message gets 0x80 and 52 zeros to
    // reach 56; a 60-byte one spills into a second block and stops at 120.
    while (m_length % kBlockSize != kBlockSize - sizeof bits) {
        append(0);
    }
    for (size_t i = 0; i < sizeof bits; ++i) {
        append(static_cast<uint8_t>(bits >> (8 * i)));
    }
    for (size_t i = 0; i < m_digest.size(); ++i) {
        m_digest[i] = static_cast<uint8_t>(m_state[i / 4] >> (8 * (i % 4)));
    }
    m_state = {};
    m_block = {};
    m_length = 0;
}

void md5::absorbBlock() {
    std::array<uint32_t, kBlockSize / 4> words{};
    for (size_t i = 0; i < kBlockSize; ++i) {
        words[i / 4] |= uint32_t{m_block[i]} << (8 * (i % 4));
    }
    const auto& sines = sineTable();
    // These are copies: the state from before the block is added back after the last step.
    auto [a, b, c, d] = m_state;
    for (size_t step = 0; step < kSteps; ++step) {
        const size_t round = step / 16;
        const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const size_t picks[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const uint32_t sum = a + mixes[round] + sines[step] + words[picks[round] % words.size()];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

std::string PrintMD5(const md5::Digest& digest) {
    std::string text;
    for (const uint8_t byte : digest) {
        text += fmt::format("{:02x}", byte);
    }
    return text;
}

std::string MD5String(std::string_view text) {
    md5 hash;
    hash.Update(text.data(), text.size());
    hash.Finalize();
    return PrintMD5(hash.digest());
}

std::optional<std::string> MD5File(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    md5 hash;
    std::array<char, 1024> chunk{};
    // The last, short read fails but still reports its bytes: 1500 bytes arrive as 1024 and then
    // 476.
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        hash.Update(chunk.data(), static_cast<size_t>(file.gcount()));
    }
    hash.Finalize();
    return PrintMD5(hash.digest());
}
