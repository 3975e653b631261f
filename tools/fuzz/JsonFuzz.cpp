// The JSON reader, under every reply of the servers, the layouts and the settings store. What it reads must
// write out as text that it reads again to the same value.
#include "engine/io/Json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> value = engine::Json::parse(text);
    if (!value) {
        return 0;
    }
    const std::optional<engine::Json> again = engine::Json::parse(value->dump());
    if (!again || again->dump() != value->dump()) {
        std::abort();
    }
    return 0;
}
