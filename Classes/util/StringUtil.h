#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Cuts texts into parts and reads numbers from them. Stateless: every operation may be called on the class,
/// from any thread.
class StringUtil {
public:
    static StringUtil* shareStringUtil();

    /// Splits until the first empty part; the rest, from that separator on, is the last element ("a,,b" gives
    /// "a" and ",b"). Use tokenizeStr where empty parts are to be kept.
    static std::vector<std::string> split(std::string_view text, char separator);

    /// The two texts around the first `separator`; nothing when it does not occur.
    static std::vector<std::string> tokenizeStr(std::string_view text, char separator);

    /// All parts, empty ones too; a separator at the very end adds none.
    static std::vector<std::string> tokenizeStr(std::string_view text, std::string_view separator);
    static std::vector<int> tokenizeStrInt(std::string_view text, std::string_view separator);
    static std::vector<int64_t> tokenizeStrLong(std::string_view text, std::string_view separator);
    static std::vector<int64_t> tokenizeStrInt64(std::string_view text, std::string_view separator);

    /// The usual decimal reading: blanks, a sign, digits; no digits give 0, too many the nearest limit.
    static int toInt(std::string_view text);
    static int64_t toInt64(std::string_view text);
    static double toDouble(std::string_view text);

    static std::string intToConvertChar(int value);
    /// At most the first `bytes` of a UTF-8 text, never part of a character.
    static std::string cut(std::string_view text, std::size_t bytes);
    static bool contains(std::string_view text, std::string_view part);
};
