#include "jackpots/JackpotDisplay.h"

#include "machine/screen/GameMainLayer.h"

void JackpotDisplay::initJackpotData() {
    // TODO(jackpots)
}

void JackpotDisplay::updateJackpotData() {
    // TODO(jackpots)
}

void JackpotDisplay::addJackpotTip(bool) {
    // TODO(jackpots)
}
