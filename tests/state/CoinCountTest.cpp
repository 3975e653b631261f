/*
 * Holds CoinCount to the results of NumAddAndSub, which works on decimal text, on both sides of
 * the int64 limit. The first test gives each table row a fresh count and a single change, then
 * reads it back as number, text and comparison. The second carries one count through forty
 * changes, so a fault in one step would reach the next.
 */
#include "state/CoinCount.h"
#include "util/NumAddAndSub.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

const std::string kTop = std::to_string(INT64_MAX);
// INT64_MAX plus one, the smallest amount that an int64 cannot hold.
const std::string kBeyondTop = "9223372036854775808";
// Adding 1 to nothing but nines carries through all 25 digits and lengthens the text by one.
const std::string kHuge = std::string(25, '9');

TEST(CoinCount, CountsAcrossTheNumbersRangeAsTheDecimalArithmeticDoes) {
    enum class Op { AddNumber, AddText, SubtractNumber, SubtractText };
    struct Case {
        std::string start;
        Op op;
        std::string amount;
        // False only for a refused subtraction, whose row repeats start in after: 5 less 6 stays
        // 5.
        bool done;
        std::string after;
    };
    const Case cases[] = {
        {"", Op::AddNumber, "0", true, "0"},
        {"120", Op::AddNumber, "5", true, "125"},
        {"120", Op::AddText, "", true, "120"},
        {kTop, Op::AddNumber, "1", true, kBeyondTop},
        {kTop, Op::AddText, kTop, true, "18446744073709551614"},
        {kBeyondTop, Op::SubtractNumber, "1", true, kTop},
        {kHuge, Op::AddText, "1", true, "1" + std::string(25, '0')},
        {kHuge, Op::SubtractText, kHuge, true, "0"},
        {kHuge, Op::SubtractNumber, kTop, true, NumAddAndSub::subNumber(kHuge, kTop)},
        {"5", Op::SubtractNumber, "6", false, "5"},
        {"5", Op::SubtractText, kHuge, false, "5"},
        {kBeyondTop, Op::SubtractText, kHuge, false, kBeyondTop},
        {"5", Op::SubtractText, "5", true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + " and " + c.amount);
        CoinCount count;
        count.assign(c.start);
        bool done = true;
        switch (c.op) {
        case Op::AddNumber:
            // The number forms pass through int64, so their rows need amounts up to kTop; larger
            // ones take the text forms.
            count.add(NumAddAndSub::toInt64(c.amount));
            break;
        case Op::AddText:
            count.add(c.amount);
            break;
        case Op::SubtractNumber:
            done = count.subtract(NumAddAndSub::toInt64(c.amount));
            break;
        case Op::SubtractText:
            done = count.subtract(c.amount);
            break;
        }
        EXPECT_EQ(done, c.done);
        // The number, read without the text, is what the text reads as: beyond the range, the top.
        EXPECT_EQ(count.number(), StringUtil::toInt64(c.after));
        EXPECT_EQ(count.text(), c.after);
        EXPECT_EQ(count.isLess(c.amount), NumAddAndSub::isLess(c.after, c.amount));
    }
}

TEST(CoinCount, ItsTextFollowsEveryChange) {
    // A run of debits and credits, read between them, as the balance is on the screen.
    CoinCount count;
    std::string expected = "0";
    for (std::int64_t step = 1; step <= 40; ++step) {
        const std::int64_t amount = step * 997;
        // A refused subtraction would leave expected alone too. Here the coins suffice: 997 + 1994
        // - 2991 reaches exactly 0 at step 3.
        if (step % 3 == 0 && count.subtract(amount)) {
            expected = NumAddAndSub::subNumber(expected, std::to_string(amount));
        } else if (step % 3 != 0) {
            count.add(amount);
            expected = NumAddAndSub::addNumber(expected, std::to_string(amount));
        }
        ASSERT_EQ(count.number(), NumAddAndSub::toInt64(expected));
        ASSERT_EQ(count.text(), expected);
    }
}

} // namespace
