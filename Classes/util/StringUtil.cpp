/*
 * Splits texts at separators and reads numbers so that bad number text gives 0 or a limit instead
 * of an error. The readers of number lists share one loop, tokenize, and hand it toInt or toInt64,
 * so a part of a list is read by the same rules as a lone number.
 */
#include "util/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Registry.h"

namespace {

/// Drops what std::from_chars would stumble over: leading blanks and a plus sign.
std::string_view numberStart(std::string_view text) {
    // For a text of blanks alone find_first_not_of gives npos; the min turns that into the text's
    // size, since removing more than there is would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return text;
}

template <class Number>
Number readWhole(std::string_view text) {
    text = numberStart(text);
    Number value = 0;
    // from_chars leaves `value` untouched when it fails, so text without digits keeps the 0, and a
    // number out of range takes its limit by sign: as int, "99999999999" gives 2147483647. Reading
    // ends at the first character that is no digit, so "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Number>::min()
                                     : std::numeric_limits<Number>::max();
    }
    return value;
}

template <class Part, class Convert>
std::vector<Part> tokenize(std::string_view text, std::string_view separator, Convert convert) {
    std::vector<Part> parts;
    while (!text.empty()) {
        // An empty separator would be found at 0 again and again without shortening the text; npos
        // makes the whole text one part instead.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        parts.emplace_back(convert(text.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + separator.size());
    }
    return parts;
}

} // namespace

StringUtil* StringUtil::shareStringUtil() {
    return &engine::Registry::get<StringUtil>();
}

std::vector<std::string> StringUtil::split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end = text.find(separator); end != 0 && end != std::string_view::npos;
         end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (!text.empty()) {
        parts.emplace_back(text);
    }
    return parts;
}

std::vector<std::string> StringUtil::tokenizeStr(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return {};
    }
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::vector<std::string> StringUtil::tokenizeStr(std::string_view text, std::string_view separator) {
    return tokenize<std::string>(text, separator, [](std::string_view part) { return part; });
}

std::vector<int> StringUtil::tokenizeStrInt(std::string_view text, std::string_view separator) {
    return tokenize<int>(text, separator, toInt);
}

std::vector<int64_t> StringUtil::tokenizeStrLong(std::string_view text, std::string_view separator) {
    return tokenizeStrInt64(text, separator);
}

std::vector<int64_t> StringUtil::tokenizeStrInt64(std::string_view text, std::string_view separator) {
    return tokenize<int64_t>(text, separator, toInt64);
}

int StringUtil::toInt(std::string_view text) {
    return readWhole<int>(text);
}

int64_t StringUtil::toInt64(std::string_view text) {
    return readWhole<int64_t>(text);
}

double StringUtil::toDouble(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0;
}

std::string StringUtil::intToConvertChar(int value) {
    return std::to_string(value);
}

bool StringUtil::contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string StringUtil::cut(std::string_view text, std::size_t bytes) {
    // A byte of the form 10xxxxxx continues a character, so a cut in front of it moves back to the
    // lead byte: "é" is two bytes, and cut to 1 it gives an empty text.
    while (bytes > 0 && bytes < text.size() && (text[bytes] & 0xC0) == 0x80) {
        --bytes;
    }
    return std::string(text.substr(0, bytes));
}
