/*
 * Checks decimal arithmetic on numbers held as text, first against 64-bit integers and then past
 * their range. A subtraction that would go below zero gives "coin_null" instead of a negative
 * number. The last two tests cover unusual texts: the empty one counts as zero in sums, and
 * leading zeros must not alter a comparison.
 */
#include "util/NumAddAndSub.h"

#include <gtest/gtest.h>

TEST(NumAddAndSub, AgreesWithIntegerArithmetic) {
    // Several values sit on either side of a change in length, such as 99 and 100, so that pairs
    // carry or borrow across digits: 1000 - 1 has to borrow through three zeros.
    const std::int64_t numbers[] = {0, 1, 5, 9, 10, 99, 100, 101, 999, 1000, 90'909, 999'999'999'999};
    for (const std::int64_t a : numbers) {
        for (const std::int64_t b : numbers) {
            const std::string left = std::to_string(a);
            const std::string right = std::to_string(b);
            EXPECT_EQ(NumAddAndSub::addNumber(left, right), std::to_string(a + b));
            EXPECT_EQ(NumAddAndSub::subNumber(left, right), a < b ? "coin_null" : std::to_string(a - b));
        }
    }
}

TEST(NumAddAndSub, GoesBeyondSixtyFourBits) {
    const std::string nines(25, '9');
    const std::string next = '1' + std::string(25, '0');
    EXPECT_EQ(NumAddAndSub::addNumber(nines, "1"), next);
    EXPECT_EQ(NumAddAndSub::subNumber(next, "1"), nines);
    EXPECT_EQ(NumAddAndSub::multiplyNum(nines, 10), nines + '0');
    EXPECT_EQ(NumAddAndSub::toInt64(nines), INT64_MAX);
}

TEST(NumAddAndSub, TakesTheEmptyTextThatDivisionLeaves) {
    EXPECT_EQ(NumAddAndSub::divideTenNum("1234"), "123");
    EXPECT_EQ(NumAddAndSub::divideTenNum("5"), "");
    EXPECT_EQ(NumAddAndSub::divideTenNum(""), "");
    EXPECT_EQ(NumAddAndSub::addNumber("", "7"), "7");
    EXPECT_EQ(NumAddAndSub::subNumber("123", ""), "123");
    EXPECT_FALSE(NumAddAndSub::isGreaterThanZero("000"));
    EXPECT_TRUE(NumAddAndSub::isGreaterThanZero("1000"));
}

// Amounts are compared by length first, so a text with leading zeros, taken for one, would make a balance
// of 5 look larger than a bet of 60,000 and the subtraction wrap around.
TEST(NumAddAndSub, LeadingZerosMakeNoAmountAndNeverWrap) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"0", true, "0"},    {"5", true, "5"},  {"60000", true, "60000"}, {"05", false, "5"},
        {"000", false, "0"}, {"", false, ""},   {"12abc", false, ""},     {" 7000000", false, ""},
        {"-5", false, ""},   {"+5", false, ""},
    };
    // The canonical form is looser than the amount check: "05" is no amount but is still read as
    // 5, while a sign, a space or a letter gives empty text.
    for (const auto& [text, isAmount, canonical] : cases) {
        EXPECT_EQ(NumAddAndSub::isAmount(text), isAmount) << text;
        EXPECT_EQ(NumAddAndSub::canonical(text), canonical) << text;
    }
    const std::string padded = "0000000000000000000005";
    EXPECT_TRUE(NumAddAndSub::isLess(padded, "60000"));
    EXPECT_EQ(NumAddAndSub::subNumber(padded, "60000"), "coin_null");
    EXPECT_FALSE(NumAddAndSub::isLess("60000", "000059999"));
    EXPECT_EQ(NumAddAndSub::subNumber("60000", "000059999"), "1");
}
