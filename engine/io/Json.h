#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value that is safe to read whatever it holds: a missing key, an index out of range or a wrong type
/// gives null or the caller's default, so look-ups chain. Objects keep the order of their members.
///
///     const Json reply = Json::parse(text).value_or(Json());
///     const int id = reply["gifts"][0]["id"].asInt(-1);
///     const std::string body = Json::object({{"uid", uid}, {"coins", 500}}).dump();
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(bool value) : m_value(value) {}
    template <std::integral T>
    Json(T value) : m_value(static_cast<std::int64_t>(value)) {}
    Json(double value) : m_value(value) {}
    Json(const char* text) : m_value(std::string(text)) {}
    Json(std::string_view text) : m_value(std::string(text)) {}
    Json(std::string text) : m_value(std::move(text)) {}

    static Json array(Array items = {});
    static Json object(Members members = {});

    /// Nothing for text that is not one whole JSON value, or that nests absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;
    std::string dumpIndented() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isObject() const { return std::holds_alternative<Members>(m_value); }

    /// The value when it has that type (any number serves as another, if it fits), or else the fallback.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    /// For sources that are loose with types: "12" and true count as numbers, and 12 as a text.
    int toInt(int fallback = 0) const;
    std::int64_t toInt64(std::int64_t fallback = 0) const;
    double toDouble(double fallback = 0) const;
    std::string toString(std::string_view fallback = {}) const;

    /// The number of items or members; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// Empty unless this is an array, or an object.
    const Array& items() const;
    const Members& members() const;

    /// Adds or replaces a member, first making this an object if it is not one. Returns this value.
    Json& set(std::string_view key, Json value);
    /// Appends an item, first making this an array if it is not one. Returns this value.
    Json& push(Json value);
    void erase(std::string_view key);
    /// A member to change in place, or null when there is none.
    Json* find(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> m_value;
};

} // namespace engine
