// The property-list reader (particles, frame sheets, the shipped records). What it reads must write out as a
// list that it reads again to the same value.
#include "engine/io/Plist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> value = engine::Plist::parse(text);
    if (!value) {
        return 0;
    }
    const std::optional<engine::Json> again = engine::Plist::parse(engine::Plist::dump(*value));
    if (!again || again->dump() != value->dump()) {
        std::abort();
    }
    return 0;
}
