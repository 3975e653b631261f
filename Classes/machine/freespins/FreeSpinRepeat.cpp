#include "machine/freespins/FreeSpinRepeat.h"

#include "machine/screen/GameMainLayer.h"

void FreeSpinRepeat::repeatInitFreeSpinTime() {
    // TODO(machine/freespins)
}

void FreeSpinRepeat::alredyBuyRepeatFs(const engine::Payload&) {
    // TODO(machine/freespins)
}

void FreeSpinRepeat::updateNoRankBuySuccess(const engine::Payload&) {
    // TODO(machine/freespins)
}
