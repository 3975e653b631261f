#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The MD5 digest of RFC 1321, which the servers' request signatures are built on.
class md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    md5() { Init(); }

    void Init();
    void Update(const void* bytes, size_t length);
    /// Leaves the result in digest() and wipes the working state; Init starts anew.
    void Finalize();
    const Digest& digest() const { return m_digest; }

private:
    static constexpr size_t kBlockSize = 64;

    void absorbBlock();

    std::array<uint32_t, 4> m_state{};
    uint64_t m_length = 0;
    std::array<uint8_t, kBlockSize> m_block{};
    Digest m_digest{};
};

/// 32 lower-case hexadecimal digits.
std::string PrintMD5(const md5::Digest& digest);
std::string MD5String(std::string_view text);
/// Nothing when the file cannot be opened.
std::optional<std::string> MD5File(const std::string& path);
