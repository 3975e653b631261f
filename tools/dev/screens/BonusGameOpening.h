#pragma once

namespace engine {
class Scene;
}
class Driver;

namespace moments {

/// Covers the machine with a bonus game as a spin's bonus covers it: coming back, the machine books what the
/// game paid and counts it into the top bar, as in play, where the balance waited for the next spin.
void openBonusGame(Driver& game, engine::Scene* scene);

} // namespace moments
