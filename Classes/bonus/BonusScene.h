// The scene that a bonus game plays in, over the machine's.
#pragma once

#include "engine/layout/Layout.h"

#include <string_view>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace bonusscene {

/// A new scene with the game in it. Without a game (its layout could not be read, or it could not set itself
/// up) the scene pays nothing and gives the machine back at once, so that no player is left on an empty
/// screen.
engine::Scene* holding(engine::Node* game);

/// The scene of a game read from its layout: `load<TaobaoBonusGame>("taobao_bonus_game", "TaobaoBonusGame")`
/// registers the class name and reads the file, as `engine::loadLayoutAs` does.
template <class Game>
engine::Scene* load(std::string_view className, std::string_view file) {
    return holding(engine::loadLayoutAs<Game>(className, file));
}

} // namespace bonusscene
