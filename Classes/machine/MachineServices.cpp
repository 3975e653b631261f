/*
 * Helpers over the shared game state; ending auto spin posts its message only in Auto mode, so
 * calling it in another mode does nothing.
 */
#include "machine/MachineServices.h"

#include "machine/screen/ScreenMessages.h"
#include "tables/CsvUtil.h"

namespace machine {

void endAutoSpin() {
    if (gameState().getCurrSpinMode() == SPIN_MODE::Auto) {
        engine::post(ScreenMessage::kAutoSpinOver);
    }
}

void playMachineMusic() {
    sound().playBackgroudMusic(gameState().getCurrLevelFreeSpinMusic());
}

std::string themeName() {
    return CsvUtil::sharedCsvUtil()->getCsvLevelData()->sLevelName;
}

} // namespace machine
