/*
 * Finds a text's place in `kModeTexts`, and gives nothing for one not listed.
 */
#include "tables/SlotModeTexts.h"

#include <algorithm>

std::optional<int> slotModeIndexOfText(std::string_view text) {
    const auto found = std::ranges::find(kModeTexts, text);
    if (found == kModeTexts.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kModeTexts.begin());
}
