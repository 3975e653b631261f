// BaseUtil: numbers, texts, keys and signatures.
#include "util/BaseUtil.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "util/Draw.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/base64.h"
#include "util/md5.h"

namespace {

// Compares instead of subtracting, as a difference of two large values could overflow.
int compare(int64_t a, int64_t b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

/// 1.2.3 is 10203.
int64_t versionValue(std::string_view version) {
    std::vector<int> parts = StringUtil::tokenizeStrInt(version, ".");
    parts.resize(3);
    return int64_t{parts[0]} * 10000 + int64_t{parts[1]} * 100 + parts[2];
}

} // namespace

std::string BaseUtil::fixedText(double value, StrType type) {
    // Types other than ThreeDecimals round to a whole number, so a Grouped value reaches
    // groupIfAsked without a decimal point.
    return fmt::format("{:.{}f}", value, type == StrType::ThreeDecimals ? 3 : 0);
}

std::string BaseUtil::groupIfAsked(std::string number, StrType type) {
    if (type == StrType::Grouped) {
        const int firstDigit = number.starts_with('-') ? 1 : 0;
        // Going from the right keeps the positions still to come valid: "1234567" gets a comma at
        // 4, then at 1. "-123456" stops at 1, so no comma follows the sign. The index is signed,
        // so a text shorter than three characters ends the loop at once.
        for (auto at = std::ssize(number) - 3; at > firstDigit; at -= 3) {
            number.insert(number.begin() + at, ',');
        }
    }
    return number;
}

std::string BaseUtil::StrTostr(const std::string& text) {
    // A minus sign is not a digit to strIsNum, so "-1234" comes back ungrouped.
    return strIsNum(text) ? groupIfAsked(text, StrType::Grouped) : text;
}

int BaseUtil::GetNumLen(int64_t value) {
    int digits = 0;
    // Division truncates towards zero, so a negative value ends too: -120, -12, -1, 0 counts three
    // digits.
    for (; value != 0; value /= 10) {
        ++digits;
    }
    return digits;
}

bool BaseUtil::strIsNum(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool BaseUtil::strEndwith(std::string_view text, char last) {
    return text.ends_with(last);
}

int BaseUtil::readIntWithChar(std::string_view list, int index) {
    std::string field = readStrWithChar(list, index);
    // The star must be replaced before the conversion: field 1 of "5,*3;7" is "*3" and gives -3.
    std::ranges::replace(field, '*', '-');
    return field.empty() ? kMissingField : StringUtil::toInt(field);
}

std::string BaseUtil::readStrWithChar(std::string_view list, int index) {
    constexpr std::string_view kSeparators = ",;";
    // Each round drops one field with its separator. A list that runs out gives an empty text,
    // which readIntWithChar can't tell from an empty field and reports as kMissingField too.
    for (; index > 0; --index) {
        const size_t end = list.find_first_of(kSeparators);
        if (end == std::string_view::npos) {
            return {};
        }
        list.remove_prefix(end + 1);
    }
    return index < 0 ? std::string() : std::string(list.substr(0, list.find_first_of(kSeparators)));
}

std::string BaseUtil::CustomerTolower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string BaseUtil::CustomerToupper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string& BaseUtil::strrpc(std::string& text, std::string_view oldPart, std::string_view newPart) {
    // An empty part is found at every position, so the loop below would never end.
    if (oldPart.empty()) {
        return text;
    }
    // The search resumes after the inserted text, so replacing "a" with "aa" ends as well.
    for (size_t at = text.find(oldPart); at != std::string::npos;
         at = text.find(oldPart, at + newPart.size())) {
        text.replace(at, oldPart.size(), newPart);
    }
    return text;
}

std::string BaseUtil::GetRankstrEnd(int index, bool withNumber) {
    // Widened before adding, so that the largest int does not overflow.
    const int64_t rank = int64_t{index} + 1;
    // Ranks whose last two digits are 10 to 19 take "th": 112 has the tens digit 1 and gives
    // "112th", while 22 gives "22nd".
    const bool isTeen = rank / 10 % 10 == 1;
    const int64_t ending = isTeen ? 0 : rank % 10;
    const char* suffix = ending == 1 ? "st" : ending == 2 ? "nd" : ending == 3 ? "rd" : "th";
    return withNumber ? std::to_string(rank) + suffix : suffix;
}

int BaseUtil::compareNumberString(std::string_view a, std::string_view b) {
    // kNotANumber lies outside -1 to 1, so callers must test for it before they read the sign. A
    // negative number counts as no number here.
    return strIsNum(a) && strIsNum(b) ? compare(StringUtil::toInt64(a), StringUtil::toInt64(b)) : kNotANumber;
}

int BaseUtil::compareStringVersion(std::string_view a, std::string_view b) {
    return compare(versionValue(a), versionValue(b));
}

std::string BaseUtil::getFormatLeftTime(int64_t seconds) {
    // 90061 seconds give 25 hours and "01:01" from the other method, so "25:01:01". Negative time
    // shows as zero.
    return fmt::format("{:02}:{}", std::max<int64_t>(seconds, 0) / TimeUtil::kSecondsPerHour,
                       getFormatLeftTimeMinuteSecond(seconds));
}

std::string BaseUtil::getFormatLeftTimeMinuteSecond(int64_t seconds) {
    const int64_t withinHour = std::max<int64_t>(seconds, 0) % TimeUtil::kSecondsPerHour;
    return fmt::format("{:02}:{:02}", withinHour / TimeUtil::kSecondsPerMinute,
                       withinHour % TimeUtil::kSecondsPerMinute);
}

int64_t BaseUtil::getCurrSystemTimeForAndroid() {
    return TimeUtil::getCurrentTime();
}

std::string BaseUtil::OutOfOrder(std::span<int> values) {
    std::string text;
    for (const int value : OutOfOrderToVec(values)) {
        text += fmt::format("{};", value);
    }
    return text;
}

std::vector<int> BaseUtil::OutOfOrderToVec(std::span<int> values) {
    // The caller's own values are reordered, and the result is a copy of them.
    Draw::shuffleByPairs(values);
    return {values.begin(), values.end()};
}

std::vector<int> BaseUtil::takeApartIntNumber(int total, int count) {
    std::vector<int> parts;
    int left = std::max(total, 0);
    for (int part = 1; part <= count; ++part) {
        // The last part takes whatever is left, which makes the sum exact: 10 in three parts may
        // draw 4 and 5, leaving 1. Once nothing is left, further parts are 0 and no draw is made
        // from an empty range.
        parts.push_back(part == count || left == 0 ? left : Draw::between(1, left));
        left -= parts.back();
    }
    return parts;
}

std::string BaseUtil::getRandomKeyByTime() {
    return getRandomKeyByTime(engine::rng());
}

std::string BaseUtil::getRandomKeyByTime(engine::Random& from) {
    constexpr int64_t kTwelveDigits = 1'000'000'000'000;
    constexpr int kSuffixBound = 0xffff;
    // The padding keeps the key at 16 characters. The time part repeats after 10^12 microseconds,
    // about 11.6 days, so keys are not ordered over longer spans.
    return fmt::format("{:012}{:04x}", engine::Clock::get().nowMicros() % kTwelveDigits,
                       Draw::below(from, kSuffixBound));
}

std::string BaseUtil::getUUID() {
    return JniGameForAndroidNS::getAndroidRandomUUID();
}

std::string BaseUtil::getSignString(std::string_view text) {
    return base64_encode(MD5String(text));
}
