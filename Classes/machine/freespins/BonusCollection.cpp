#include "machine/freespins/BonusCollection.h"

#include "machine/screen/GameMainLayer.h"

void BonusCollection::addMeter() {
    // TODO(machine/freespins)
}

void BonusCollection::getBonusCollectCoinInfo() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}

void BonusCollection::playEnoughCollect() {
    // TODO(machine/freespins)
    m_screen.showNewAllEffect();
}
