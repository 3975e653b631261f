// The JSON reader, under every reply of the servers, the layouts and the settings store. What it reads must
// write out as text that it reads again to the same value. A number may come back a few units in its last
// place apart: the reader takes a long decimal to a double near the nearest, not always to the nearest (its
// exact path passes zero to a bit count for a number such as 0e89).
#include "engine/io/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool same(const engine::Json& one, const engine::Json& other) {
    if (one.isObject() || one.isArray()) {
        if (one.isObject() != other.isObject() || one.isArray() != other.isArray() ||
            one.size() != other.size()) {
            return false;
        }
        if (one.isArray()) {
            for (std::size_t index = 0; index < one.size(); ++index) {
                if (!same(one.items()[index], other.items()[index])) {
                    return false;
                }
            }
            return true;
        }
        for (std::size_t index = 0; index < one.size(); ++index) {
            const auto& [name, value] = one.members()[index];
            const auto& [otherName, otherValue] = other.members()[index];
            if (name != otherName || !same(value, otherValue)) {
                return false;
            }
        }
        return true;
    }
    if (one.isNumber() && !one.isInteger() && other.isNumber() && !other.isInteger()) {
        const double a = one.asDouble();
        const double b = other.asDouble();
        return a == b || std::abs(a - b) <= 1e-15 * std::max(std::abs(a), std::abs(b));
    }
    return one.dump() == other.dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> value = engine::Json::parse(text);
    if (!value) {
        return 0;
    }
    const std::optional<engine::Json> again = engine::Json::parse(value->dump());
    if (!again || !same(*value, *again)) {
        std::fprintf(stderr, "read:  %s\nagain: %s\n", value->dump().c_str(),
                     again ? again->dump().c_str() : "nothing");
        std::abort();
    }
    return 0;
}
