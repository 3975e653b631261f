#pragma once

#include "engine/core/Color.h"

#include <string_view>

/// What a machine sounds and looks like beyond its layouts. A part of its row (machine/MachineRow.h).
///
/// In a file name, "{key}" stands for the level key and "{lower}" for the key in lower case.
struct PresentationRow {
    std::string_view freeSpinMusic;
    std::string_view reelStopSound;
    /// None gives the common one.
    std::string_view reelRunSound;
    /// The reels' tint in free spins.
    engine::Color freeSpinReelTint = engine::kWhite;
    /// The cascade shows its own explosion and smoke, in five variants.
    bool cascadeLayouts = false;

    // The square of the leading reels' best symbol, where the machine has one.
    std::string_view squareSound;
    int squareDelaySeconds = 0;
    bool fullSquareOnly = true; ///< Only a square over all three leading reels counts.
};

/// This part of the row of the machine in play.
const PresentationRow& presentationRow();
