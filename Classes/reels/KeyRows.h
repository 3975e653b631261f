#pragma once

#include <cstddef>
#include <string_view>

/// Whether `key` is one of the blank-separated `keys`.
bool isKeyListed(std::string_view keys, std::string_view key);

/// A row of a table by machine: the blank-separated level keys that take the value.
template <class Value>
struct KeyRow {
    std::string_view keys;
    Value value;
};

/// The value of the first row that lists the key, or null.
template <class Value, std::size_t N>
const Value* findByKey(const KeyRow<Value> (&rows)[N], std::string_view key) {
    for (const KeyRow<Value>& row : rows) {
        if (isKeyListed(row.keys, key)) {
            return &row.value;
        }
    }
    return nullptr;
}
