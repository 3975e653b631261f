#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A count of coins that never overflows: a number while it fits one, and its decimal text beyond. Its text,
/// as `NumAddAndSub` writes amounts, is made only when asked for, so that a spin's debit and credit are
/// additions. Amounts given to it are never negative.
class CoinCount {
public:
    CoinCount() = default;

    /// An amount's text: digits without a leading zero. The empty text is zero.
    void assign(std::string_view amount);
    const std::string& text() const;
    /// The count as its text reads (`StringUtil::toInt64`), without making the text: beyond the number's
    /// range, the nearest number.
    std::int64_t number() const;

    void add(std::int64_t amount);
    void add(std::string_view amount);
    /// Whether subtracting the amount would leave less than nothing.
    bool isLess(std::int64_t amount) const;
    bool isLess(std::string_view amount) const;
    /// Refuses, and keeps the count, when the amount is the larger.
    bool subtract(std::int64_t amount);
    bool subtract(std::string_view amount);

private:
    /// Takes the text as the count, and holds it as a number when it fits one.
    void settle();

    mutable std::string m_text = "0";
    std::int64_t m_value = 0;
    bool m_fits = true;             ///< `m_value` is the count; else `m_text`, beyond the number's range.
    mutable bool m_textDue = false; ///< `m_text` lags behind `m_value`.
};
