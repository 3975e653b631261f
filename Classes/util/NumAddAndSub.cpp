/*
 * Does schoolbook arithmetic on decimal texts, digit by digit from the right, so amounts are
 * limited by memory and not by an integer type. Multiplication rests on addition, and the test for
 * zero rests on subtraction, which first asks isLess. The arithmetic does not check for digits, so
 * outside text goes through isAmount or canonical first.
 */
#include "util/NumAddAndSub.h"

#include "engine/core/Registry.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBase = 10;

/// The digit `place` positions from the right; 0 past the amount's length.
int digitAt(std::string_view amount, std::size_t place) {
    // Reading 0 past the left end lets the loops treat the shorter amount as if it were padded
    // with zeros.
    return place < amount.size() ? amount[amount.size() - 1 - place] - '0' : 0;
}

} // namespace

NumAddAndSub* NumAddAndSub::SharedNumAddAndSub() {
    return &engine::Registry::get<NumAddAndSub>();
}

std::string NumAddAndSub::addNumber(std::string_view a, std::string_view b) {
    std::string sum(std::max(a.size(), b.size()), '0');
    int carry = 0;
    for (std::size_t place = 0; place < sum.size(); ++place) {
        const int digit = digitAt(a, place) + digitAt(b, place) + carry;
        sum[sum.size() - 1 - place] = static_cast<char>('0' + digit % kBase);
        // Two digits and a carry reach at most 19, so the carry is never more than 1. "95" + "7"
        // writes 2, then 0, and the last carry makes "102".
        carry = digit >= kBase ? 1 : 0;
    }
    return carry != 0 ? '1' + sum : sum;
}

std::string NumAddAndSub::subNumber(std::string_view a, std::string_view b) {
    // With b no larger than a, no borrow is left after the leftmost digit. The marker returned
    // otherwise is not an amount and must not enter further sums.
    if (isLess(a, b)) {
        return std::string(kCoinNull);
    }
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t place = 0; place < a.size(); ++place) {
        const int digit = digitAt(a, place) - digitAt(b, place) - borrow;
        borrow = digit < 0 ? 1 : 0;
        difference[a.size() - 1 - place] = static_cast<char>('0' + digit + borrow * kBase);
    }
    // "102" - "7" leaves "095", which is cut to "95"; a difference of nothing but zeros becomes
    // "0".
    const auto first = difference.find_first_not_of('0');
    return first == std::string::npos ? "0" : difference.substr(first);
}

// Adds a to itself factor - 1 times, so the cost grows with the factor. A factor of 0 or less
// returns a unchanged.
std::string NumAddAndSub::multiplyNum(std::string_view a, int factor) {
    std::string product(a);
    for (int i = 1; i < factor; ++i) {
        product = addNumber(product, a);
    }
    return product;
}

std::string NumAddAndSub::divideTenNum(std::string_view a) {
    return a.empty() ? std::string() : std::string(a.substr(0, a.size() - 1));
}

bool NumAddAndSub::isGreaterThanZero(std::string_view a) {
    // Both "000" and the empty text come out of the subtraction as "0", so both answer false.
    return subNumber(a, "0") != "0";
}

bool NumAddAndSub::isLess(std::string_view a, std::string_view b) {
    const auto significant = [](std::string_view amount) {
        return amount.substr(std::min(amount.find_first_not_of('0'), amount.size()));
    };
    a = significant(a);
    b = significant(b);
    // Without leading zeros the longer amount is the larger, so "99" is less than "100". At equal
    // length, text order is number order.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool NumAddAndSub::isAmount(std::string_view text) {
    return !text.empty() && (text == "0" || text.front() != '0') &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string NumAddAndSub::canonical(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    const auto first = text.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(text.substr(first));
}

std::int64_t NumAddAndSub::toInt64(std::string_view text) {
    // strtoll needs a terminated text, which a view does not promise, hence the copy.
    return std::strtoll(std::string(text).c_str(), nullptr, kBase);
}
