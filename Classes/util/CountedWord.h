#pragma once

#include <cstdint>
#include <string_view>

/// The word that a caption sets after a count of it: "1 TICKET", "5 TICKETS", "0 TICKETS".
constexpr std::string_view countedWord(std::int64_t count, std::string_view one, std::string_view many) {
    return count == 1 ? one : many;
}
