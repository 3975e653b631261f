#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// SQL text with the values of its `?` parameters: `{"update t set a = ? where k = ?", 5, name}`.
/// Whatever is not a constant of the program belongs in a parameter.
struct SqlStatement {
    using Value = std::variant<std::int64_t, double, std::string>;

    // A constant text is not moved through a string of its own: GCC 12 warns of the move of a long one.
    template <class... Values>
    SqlStatement(const char* sql, const Values&... parameters) : text(sql), values{toValue(parameters)...} {}

    template <class... Values>
    SqlStatement(std::string sql, const Values&... parameters)
        : text(std::move(sql)), values{toValue(parameters)...} {}

    std::string text;
    std::vector<Value> values;

private:
    static Value toValue(std::integral auto number) { return static_cast<std::int64_t>(number); }
    static Value toValue(std::floating_point auto number) { return static_cast<double>(number); }
    static Value toValue(std::string_view word) { return std::string(word); }
};

/// Statements that are stored together or not at all.
using SqlBatch = std::vector<SqlStatement>;
