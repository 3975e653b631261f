/*
 * Marks the bonus game as the current destination before pushing its scene, then steps once so the
 * push takes effect.
 */
#include "tools/dev/screens/BonusGameOpening.h"

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "tools/driver/Driver.h"

namespace moments {

void openBonusGame(Driver& game, engine::Scene* scene) {
    machine::reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::BonusGame);
    engine::director().pushScene(scene);
    game.step();
}

} // namespace moments
