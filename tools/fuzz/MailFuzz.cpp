// A mail of the inbox server's reply, and of the inbox that the profile keeps: one JSON record each.
#include "social/Mail.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Json record = engine::Json::parse(text).value_or(engine::Json());
    Mail::awardsFit(record);
    if (const std::optional<Mail> mail = Mail::from(record)) {
        mail->isGift();
        mail->isValidType();
    }
    return 0;
}
