#include "machine/freespins/RandomWildRestarts.h"

#include "machine/screen/GameMainLayer.h"

void RandomWildRestarts::playAutoRestarCtrlLineEffect() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void RandomWildRestarts::playFreespinAutoRestarEffect() {
    // TODO(machine/freespins)
}
