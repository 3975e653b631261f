/*
 * Keeps a count of coins that may outgrow 64 bits: as a number while it fits, else as decimal text
 * that `NumAddAndSub` works on. `m_fits` tells which form counts, and `m_textDue` that the text
 * lags behind the number until `text` writes it. Each result made as text goes through `settle`,
 * so a count that shrinks back into range is a number again.
 */
#include "state/CoinCount.h"

#include "util/NumAddAndSub.h"
#include "util/StringUtil.h"

#include <array>
#include <charconv>

namespace {

/// The amount as a number, or false when it is beyond the number's range. The empty text is zero.
bool toNumber(std::string_view amount, std::int64_t& number) {
    // `from_chars` leaves the number untouched on failure, so it is set first. Comparing `stop`
    // with `end` refuses text with anything after the digits, such as "12a".
    number = 0;
    const char* end = amount.data() + amount.size();
    const auto [stop, error] = std::from_chars(amount.data(), end, number);
    return amount.empty() || (error == std::errc() && stop == end);
}

} // namespace

void CoinCount::assign(std::string_view amount) {
    m_text.assign(amount.empty() ? std::string_view("0") : amount);
    settle();
}

void CoinCount::settle() {
    // When this is false, `m_value` is not the count and must not be used.
    m_fits = toNumber(m_text, m_value);
    m_textDue = false;
}

const std::string& CoinCount::text() const {
    if (m_textDue) {
        // The sign and 19 digits of the longest number need 20 characters, so the conversion
        // cannot run out of room.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), m_value).ptr;
        m_text.assign(digits.data(), end);
        m_textDue = false;
    }
    return m_text;
}

std::int64_t CoinCount::number() const {
    // A count that fits is its whole text read, and reads as it.
    return m_fits ? m_value : StringUtil::toInt64(m_text);
}

void CoinCount::add(std::int64_t amount) {
    // The sum goes into a variable of its own, so on overflow `m_value` still holds the old count
    // for `text` below. 9223372036854775807 plus 1 takes that way.
    if (std::int64_t sum = 0; m_fits && !__builtin_add_overflow(m_value, amount, &sum)) {
        m_value = sum;
        m_textDue = true;
        return;
    }
    m_text = NumAddAndSub::addNumber(text(), std::to_string(amount));
    settle();
}

void CoinCount::add(std::string_view amount) {
    if (std::int64_t number = 0; toNumber(amount, number)) {
        add(number);
        return;
    }
    m_text = NumAddAndSub::addNumber(text(), amount);
    settle();
}

bool CoinCount::isLess(std::int64_t amount) const {
    // Beyond the number's range the count is more than any number.
    return m_fits && m_value < amount;
}

bool CoinCount::isLess(std::string_view amount) const {
    if (std::int64_t number = 0; toNumber(amount, number)) {
        return isLess(number);
    }
    return NumAddAndSub::isLess(text(), amount);
}

bool CoinCount::subtract(std::int64_t amount) {
    // Checked before any change, so a refusal leaves the count as it was: 5 less 7 returns false
    // and stays 5.
    if (isLess(amount)) {
        return false;
    }
    if (m_fits) {
        m_value -= amount;
        m_textDue = true;
        return true;
    }
    // `m_text` is current here, since only a count that fits can have its text due.
    m_text = NumAddAndSub::subNumber(m_text, std::to_string(amount));
    settle();
    return true;
}

bool CoinCount::subtract(std::string_view amount) {
    if (std::int64_t number = 0; toNumber(amount, number)) {
        return subtract(number);
    }
    if (isLess(amount)) {
        return false;
    }
    // `isLess` has called `text` for an amount this large, so `m_text` is up to date.
    m_text = NumAddAndSub::subNumber(m_text, amount);
    settle();
    return true;
}
