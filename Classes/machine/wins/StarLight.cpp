#include "machine/wins/StarLight.h"

void StarLight::updateStarLight() {
    // TODO(machine/wins)
}
