/*
 * Pins down how text is split, read as numbers, formatted, encoded and turned into times, mostly
 * by edge cases. The readers are tolerant: bad or empty input tends to give a fixed result, such
 * as zero or a named constant, and integers out of range stop at the limit of their type. The last
 * tests set the engine's clock or script its draws first, since their results depend on them.
 */
#include "engine/core/Clock.h"
#include "tests/support/EngineTest.h"
#include "util/BaseUtil.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/base64.h"
#include "util/md5.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StringUtil, SplitStopsAtAnEmptyPartAndTokenizeKeepsIt) {
    EXPECT_THAT(StringUtil::split("a,,b", ','), ElementsAre("a", ",b"));
    EXPECT_THAT(StringUtil::split("a,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(StringUtil::split(",a", ','), ElementsAre(",a"));
    EXPECT_THAT(StringUtil::tokenizeStr("::a::::b::", "::"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(StringUtil::tokenizeStr("", ";"), IsEmpty());
    // Given a single character instead of a string, the text is cut once, at the first match, into
    // a key and a value; without a match there is neither.
    EXPECT_THAT(StringUtil::tokenizeStr("k:v:w", ':'), ElementsAre("k", "v:w"));
    EXPECT_THAT(StringUtil::tokenizeStr("k:", ':'), ElementsAre("k", ""));
    EXPECT_THAT(StringUtil::tokenizeStr("kv", ':'), IsEmpty());
}

TEST(StringUtil, ReadsNumbersLooselyAndSaturates) {
    // Reading skips a leading space and stops at the first character that does not fit, so " -7x"
    // gives -7, and both "" and "x" give 0.
    EXPECT_THAT(StringUtil::tokenizeStrInt("5;; -7x;+3;x;99999999999", ";"),
                ElementsAre(5, 0, -7, 3, 0, INT32_MAX));
    EXPECT_THAT(StringUtil::tokenizeStrInt64("99999999999;-99999999999999999999", ";"),
                ElementsAre(99'999'999'999, INT64_MIN));
    EXPECT_EQ(StringUtil::toDouble(" 2.5x"), 2.5);
    EXPECT_EQ(StringUtil::toDouble("nan"), 0);
}

TEST(BaseUtil, WritesNumbers) {
    using enum StrType;
    // 360,059 seconds are 100 hours and 59 seconds, and the hours may take a third digit; 3700
    // seconds are 1:01:40, of which the shorter form shows only 01:40.
    const std::pair<std::string, const char*> cases[] = {
        {BaseUtil::NumTostr(999, Grouped), "999"},
        {BaseUtil::NumTostr(-123456, Grouped), "-123,456"},
        {BaseUtil::NumTostr(int64_t{5'000'000'000}, Grouped), "5,000,000,000"},
        {BaseUtil::NumTostr(1234.6, Grouped), "1,235"},
        {BaseUtil::NumTostr(2.5, ThreeDecimals), "2.500"},
        {BaseUtil::StrTostr("1234"), "1,234"},
        {BaseUtil::StrTostr("1234x"), "1234x"},
        {BaseUtil::getFormatLeftTime(360'059), "100:00:59"},
        {BaseUtil::getFormatLeftTime(-5), "00:00:00"},
        {BaseUtil::getFormatLeftTimeMinuteSecond(3700), "01:40"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(BaseUtil, TeenRanksEndInThInEveryHundred) {
    for (const std::string ordinal :
         {"1st", "2nd", "3rd", "4th", "11th", "13th", "22nd", "101st", "111th", "113th", "121st"}) {
        // The rank passed in counts from zero, so "11th" goes in as 10.
        EXPECT_EQ(BaseUtil::GetRankstrEnd(StringUtil::toInt(ordinal) - 1, true), ordinal);
    }
    EXPECT_EQ(BaseUtil::GetRankstrEnd(1, false), "nd");
}

TEST(BaseUtil, ReadsFieldsAndCompares) {
    // Both ; and , part the fields, and * is read as a minus sign, so field 2 is -3.
    EXPECT_EQ(BaseUtil::readIntWithChar("10;20,*3", 2), -3);
    for (const int index : {-1, 1, 3}) {
        EXPECT_EQ(BaseUtil::readIntWithChar("1,,3", index), BaseUtil::kMissingField) << index;
    }
    EXPECT_EQ(BaseUtil::compareStringVersion("1.9.9", "1.10.0"), -1);
    EXPECT_EQ(BaseUtil::compareStringVersion("2", "2.0.0.7"), 0);
    EXPECT_EQ(BaseUtil::compareNumberString("", "5"), -1);
    EXPECT_EQ(BaseUtil::compareNumberString("10000000000", "9"), 1);
    EXPECT_EQ(BaseUtil::compareNumberString("12a", "5"), BaseUtil::kNotANumber);
    std::string text = "aaa";
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(BaseUtil::strrpc(text, "a", "aa"), "aaaaaa");
}

TEST(Encoders, MatchTheStandards) {
    EXPECT_EQ(MD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5String("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    for (const auto& [bytes, text] :
         {std::pair{"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}}) {
        EXPECT_EQ(base64_encode(bytes), text);
        const auto decoded = base64_decode(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes);
    }
    // Decoding stops at the space: "Zm" carries 12 bits, enough for one byte.
    EXPECT_THAT(base64_decode("Zm 9v"), ElementsAre('f'));
    // The digest is encoded as its 32 hex characters, which give 44; its 16 raw bytes would give
    // 24.
    EXPECT_EQ(BaseUtil::getSignString("abc"), "OTAwMTUwOTgzY2QyNGZiMGQ2OTYzZjdkMjhlMTdmNzI=");
}

using ClockTexts = EngineTest;

TEST_F(ClockTexts, FollowTheLocalZone) {
    // At 13 hours ahead, noon UTC on the 15th falls on the 16th, so the date shifts along with the
    // hour.
    engine::Clock::get().setUtcOffset(13 * TimeUtil::kSecondsPerHour);
    EXPECT_EQ(TimeUtil::getFormatedTimeString(kDefaultStartTime), "2025-01-16 01:00:00");
    EXPECT_EQ(TimeUtil::getTimeByFormatedString("2025-01-16 01:00:00"), kDefaultStartTime);
    EXPECT_EQ(TimeUtil::getTimeByFormatedString("2025-01-16"), kDefaultStartTime - TimeUtil::kSecondsPerHour);
    EXPECT_EQ(TimeUtil::getTimeByFormatedString("soon"), 0);
    EXPECT_EQ(TimeUtil::getFormatedDateString(0), "");
}

TEST_F(ClockTexts, AKeyKeepsItsLeadingZeros) {
    setTime(1'737'000'001);
    // The draw wraps at 0xffff, so 0xffff + 10 leaves 10, written as 000a.
    scriptDraws({0xffff + 10});
    EXPECT_THAT(BaseUtil::getRandomKeyByTime(), testing::MatchesRegex("00000[01][0-9]{6}000a"));
}
