// Mermaid's Pearls' board of its pools, for ./dev shots. Its moments of play are the link family's
// (themes/link/dev/).

#include "themes/rorovadarurozav/RorovadArurozavMachine.h"

#include "themes/rorovadarurozav/JackpotIllustrationBoardLayer.h"
#include "tools/dev/ScreenTable.h"

void RorovadArurozavMachine::addDevScreens(ScreenTable& screens) {
    screens.popup<JackpotIllustrationBoardLayer>("jackpots/board");
}
