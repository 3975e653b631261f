#include "util/NumAddAndSub.h"

#include <gtest/gtest.h>

TEST(NumAddAndSub, AgreesWithIntegerArithmetic) {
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
