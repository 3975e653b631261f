#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Arithmetic on coin amounts, which are decimal texts so that they never overflow: digits only, most
/// significant first, no leading zeros. The empty text counts as zero in a sum or a difference.
class NumAddAndSub {
public:
    /// What a subtraction gives when the difference would be negative.
    static constexpr std::string_view kCoinNull = "coin_null";

    /// The operations are static; the instance holds nothing.
    static NumAddAndSub* SharedNumAddAndSub();

    static std::string addNumber(std::string_view a, std::string_view b);
    /// a - b, or `kCoinNull` when b is the larger.
    static std::string subNumber(std::string_view a, std::string_view b);
    /// a times a small factor of at least 1.
    static std::string multiplyNum(std::string_view a, int factor);
    /// a without its last digit; empty for a single digit.
    static std::string divideTenNum(std::string_view a);
    /// False only for a text of zeros; the empty text answers true.
    static bool isGreaterThanZero(std::string_view a);

    /// Whether subtracting b from a would fail. Leading zeros do not count.
    static bool isLess(std::string_view a, std::string_view b);
    /// Whether a text from outside is an amount as this class writes one: "0", or digits without a leading
    /// zero. Any other text would upset the comparisons, which go by length first.
    static bool isAmount(std::string_view text);
    /// The amount that a text of digits stands for, without its leading zeros; empty when the text is empty
    /// or holds anything but digits.
    static std::string canonical(std::string_view text);
    /// The leading number of a text, held to the 64-bit range; 0 when it has no digits.
    static std::int64_t toInt64(std::string_view text);
};
