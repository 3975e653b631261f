#pragma once

#include <span>

namespace engine {
class Scene;
}

struct ClassicBonusGame {
    const char* name; ///< The level key of its machine; for a game that no machine launches, just a name.
    engine::Scene* (*scene)();
    bool isLaunched = true;
};

/// All thirty-eight. The content of a game that is launched comes with its machine; the rest is shipped.
std::span<const ClassicBonusGame> classicBonusGames();
