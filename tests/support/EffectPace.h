#pragma once

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "tools/driver/Stage.h"

#include <optional>

/// How long a machine's own effect holds the spin's queue, in frames: from the frame that finds it playing to
/// the first that finds the queue gone on. None when it does not start, or does not end, within `seconds`.
inline std::optional<int> framesHoldingQueue(Stage& game, SymbolLinkTypeTag effect, float seconds = 10) {
    const auto playing = [effect] { return machine::lineLogic().getNowPlayEffectType() == effect; };
    if (!game.waitUntil(playing, seconds)) {
        return std::nullopt;
    }
    int frames = 0;
    const bool ended = game.waitUntil(
        [&] {
            ++frames;
            return !playing();
        },
        seconds);
    return ended ? std::optional(frames) : std::nullopt;
}
