/*
 * Converts JSON text to a tree of values and back by way of rapidjson, and answers look-ups that
 * may miss without failing. Text goes through `Json::parse` into a rapidjson document, which
 * `convert` copies into engine values; `dump` and `dumpIndented` send a tree through one `write`
 * template with different writers. The `as` readers take a value by its type, and the `to` readers
 * first try to make a number or text of it. Look-ups that miss return references to shared empty
 * objects, so they never allocate or hand out a dangling default.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace engine {
namespace {

// The root is depth 0, so a value at depth 200 is accepted and one at 201 refuses the whole text.
// It bounds the recursion in `convert`, and with it that of `write` over a parsed tree.
constexpr int kMaxDepth = 200;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// There is one instance for the whole program, and its address matters: `has` compares against it
// to tell a missing member from a stored null.
const Json& null() {
    static const Json value;
    return value;
}

// Passes the length along, because a text may hold a NUL written as an escape, where a plain C
// string would end.
std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

std::optional<Json> convert(const rapidjson::Value& value, int depth) {
    if (depth > kMaxDepth) {
        return std::nullopt;
    }
    if (value.IsArray()) {
        Json::Array items;
        items.reserve(value.Size());
        for (const auto& item : value.GetArray()) {
            auto converted = convert(item, depth + 1);
            if (!converted) {
                return std::nullopt;
            }
            items.push_back(std::move(*converted));
        }
        return Json::array(std::move(items));
    }
    if (value.IsObject()) {
        Json::Members members;
        members.reserve(value.MemberCount());
        for (const auto& member : value.GetObject()) {
            auto converted = convert(member.value, depth + 1);
            if (!converted) {
                return std::nullopt;
            }
            // Repeated keys are all kept here; look-ups then find the first.
            members.emplace_back(textOf(member.name), std::move(*converted));
        }
        return Json::object(std::move(members));
    }
    if (value.IsString()) {
        return Json(textOf(value));
    }
    if (value.IsBool()) {
        return Json(value.GetBool());
    }
    // Tested before the general number case so that whole numbers keep every digit. One beyond the
    // range, such as 9223372036854775808, falls through and becomes a double.
    if (value.IsInt64()) {
        return Json(value.GetInt64());
    }
    return value.IsNumber() ? Json(value.GetDouble()) : Json();
}

template <class Writer>
void writeText(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

template <class Writer>
void write(Writer& writer, const Json& value) {
    if (value.isArray()) {
        writer.StartArray();
        for (const Json& item : value.items()) {
            write(writer, item);
        }
        writer.EndArray();
    } else if (value.isObject()) {
        writer.StartObject();
        for (const auto& [key, member] : value.members()) {
            writeText(writer, key);
            write(writer, member);
        }
        writer.EndObject();
    } else if (value.isString()) {
        writeText(writer, value.asString());
    } else if (value.isBool()) {
        writer.Bool(value.asBool());
    } else if (value.isInteger()) {
        // Has to come before the `isNumber` branch, which integers satisfy too: as doubles, those
        // above 2^53 could lose their last digits.
        writer.Int64(value.asInt64());
    } else if (value.isNumber() && std::isfinite(value.asDouble())) {
        writer.Double(value.asDouble());
    } else {
        // Takes null and also infinities and NaN, for which JSON has no notation.
        writer.Null();
    }
}

template <class Writer>
std::string dumpWith(const Json& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

// Accepts a number only when it fills the text apart from white space around it: " 12 " gives 12,
// while "12abc" stops before `last` and gives nothing. A number too large for the type comes back
// as an error, hence also nothing.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* last = text.data() + text.find_last_not_of(" \t\r\n") + 1;
    Number number{};
    const auto [end, error] = std::from_chars(text.data() + first, last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

int narrow(std::int64_t value, int fallback) {
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

} // namespace

Json Json::array(Array items) {
    Json result;
    result.m_value = std::move(items);
    return result;
}

Json Json::object(Members members) {
    Json result;
    result.m_value = std::move(members);
    return result;
}

std::optional<Json> Json::parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // rapidjson takes a NUL for the end of its input, so whatever followed one would go unnoticed.
    // A text that was only a byte order mark is empty by now and is refused too.
    if (text.empty() || text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // The iterative parser cannot be made to overflow the stack.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document.HasParseError() ? std::nullopt : convert(document, 0);
}

std::string Json::dump() const {
    return dumpWith<rapidjson::Writer<rapidjson::StringBuffer>>(*this);
}

std::string Json::dumpIndented() const {
    return dumpWith<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(*this);
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(m_value) : fallback;
}

int Json::asInt(int fallback) const {
    return narrow(asInt64(fallback), fallback);
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    if (const auto* integer = std::get_if<std::int64_t>(&m_value)) {
        return *integer;
    }
    const auto* real = std::get_if<double>(&m_value);
    // Casting a double outside the integer's range is undefined, so the bound is tested first; NaN
    // fails the comparison and gives the fallback as well. The cast cuts towards zero: 2.9 gives 2
    // and -2.9 gives -2.
    return real && std::abs(*real) < 0x1p63 ? static_cast<std::int64_t>(*real) : fallback;
}

float Json::asFloat(float fallback) const {
    const double value = asDouble(fallback);
    // Infinity, NaN and doubles too large for a float, such as 1e39, all fail this test.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
}

double Json::asDouble(double fallback) const {
    if (const auto* real = std::get_if<double>(&m_value)) {
        return *real;
    }
    return isInteger() ? static_cast<double>(asInt64()) : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(m_value) : std::string(fallback);
}

int Json::toInt(int fallback) const {
    return narrow(toInt64(fallback), fallback);
}

std::int64_t Json::toInt64(std::int64_t fallback) const {
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        // Tried as an integer first, since "9007199254740993" read as a double would end in 2.
        // Only then does the double reading let "12.7" give 12 and "1e3" give 1000.
        if (const auto integer = parseNumber<std::int64_t>(*text)) {
            return *integer;
        }
        const auto real = parseNumber<double>(*text);
        return real ? Json(*real).asInt64(fallback) : fallback;
    }
    return isBool() ? asBool() : asInt64(fallback);
}

double Json::toDouble(double fallback) const {
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        const auto real = parseNumber<double>(*text);
        // `std::from_chars` reads "inf" and "nan" as numbers, so they are turned away here.
        return real && std::isfinite(*real) ? *real : fallback;
    }
    return isBool() ? asBool() : asDouble(fallback);
}

std::string Json::toString(std::string_view fallback) const {
    if (isBool()) {
        return asBool() ? "true" : "false";
    }
    if (isInteger()) {
        return std::to_string(asInt64());
    }
    return isNumber() ? fmt::to_string(asDouble()) : asString(fallback);
}

std::size_t Json::size() const {
    return isArray() ? items().size() : members().size();
}

// A member whose stored value is null counts as present, because its address differs from the
// shared null's.
bool Json::has(std::string_view key) const {
    return &(*this)[key] != &null();
}

// Searches from the front, so time grows with the number of members. The reference points into
// this value, and adding or erasing members can invalidate it.
const Json& Json::operator[](std::string_view key) const {
    const Members& all = members();
    const auto found = std::ranges::find(all, key, &Member::first);
    return found == all.end() ? null() : found->second;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : null();
}

const Json::Array& Json::items() const {
    static const Array none;
    return isArray() ? std::get<Array>(m_value) : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    return isObject() ? std::get<Members>(m_value) : none;
}

// Whatever a value that is not an object held before is discarded. A replaced member keeps its
// place in the order.
Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) {
        m_value = Members();
    }
    if (Json* existing = find(key)) {
        *existing = std::move(value);
    } else {
        std::get<Members>(m_value).emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::push(Json value) {
    if (!isArray()) {
        m_value = Array();
    }
    std::get<Array>(m_value).push_back(std::move(value));
    return *this;
}

// Removes each member with the key, whereas `find` and `set` touch only the first.
void Json::erase(std::string_view key) {
    if (auto* all = std::get_if<Members>(&m_value)) {
        std::erase_if(*all, [key](const Member& member) { return member.first == key; });
    }
}

Json* Json::find(std::string_view key) {
    auto* all = std::get_if<Members>(&m_value);
    if (!all) {
        return nullptr;
    }
    const auto found = std::ranges::find(*all, key, &Member::first);
    return found == all->end() ? nullptr : &found->second;
}

// Compares kind as well as content: the integer 1 differs from the double 1.0, and objects with
// the same members in another order are unequal.
bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

} // namespace engine
