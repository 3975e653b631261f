#include "machine/freespins/FreeSpinRound.h"

#include "machine/screen/GameMainLayer.h"

void FreeSpinRound::playFreeSpinEffect() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void FreeSpinRound::showSelectLayer() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void FreeSpinRound::showFreeSpinLayer() {
    // TODO(machine/freespins)
}

void FreeSpinRound::initFreeSpinTime() {
    // TODO(machine/freespins)
}

void FreeSpinRound::generatorFreeSpin() {
    // TODO(machine/freespins)
}

void FreeSpinRound::freeSpinAction() {
    // TODO(machine/freespins)
}

void FreeSpinRound::subFreespinHit() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void FreeSpinRound::playFreeSpinOverEffect() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void FreeSpinRound::addFreeSpinOverEffect() {
    // TODO(machine/freespins)
}
