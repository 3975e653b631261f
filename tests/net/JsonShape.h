#pragma once

#include "engine/io/Json.h"

#include <string>

/// Each member of a report as "key:kind" in the order written, kind being s text, i integer, r real, b bool,
/// o object or a array; the member "type" shows its value instead, as "type=spin".
inline std::string shapeOf(const engine::Json& json) {
    std::string shape;
    for (const auto& [key, value] : json.members()) {
        std::string kind = value.isString()    ? ":s"
                           : value.isInteger() ? ":i"
                           : value.isNumber()  ? ":r"
                           : value.isBool()    ? ":b"
                           : value.isObject()  ? ":o"
                           : value.isArray()   ? ":a"
                                               : ":null";
        if (key == "type" && value.isString()) {
            kind = "=" + value.asString();
        }
        shape += (shape.empty() ? "" : " ") + key + kind;
    }
    return shape;
}
