#pragma once

#include <array>
#include <cstdint>

/// One pay line: the row (0 = bottom) it takes on each reel. Reels the layout lacks hold 0.
struct LineTypeTag {
    int lineNo = 0;
    std::array<int, 6> rowOnReel{};
    std::array<std::uint8_t, 4> lineColour{};
};
