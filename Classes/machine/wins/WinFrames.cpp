#include "machine/wins/WinFrames.h"

#include "machine/screen/GameMainLayer.h"

void WinFrames::prepareValidSymbolFrame() {
    // TODO(machine/wins)
}

void WinFrames::cleanValidSymbolFrameInfo() {
    // TODO(machine/wins)
}

void WinFrames::adjustBigSymbolInVaildLine() {
    // TODO(machine/wins)
}
