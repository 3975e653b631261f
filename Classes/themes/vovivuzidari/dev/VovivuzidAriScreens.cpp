// Outback Bounty's moments: its egg board, which nothing in the game opens, and a free spin's wild reel.

#include "themes/vovivuzidari/VovivuzidAriMachine.h"

#include "themes/pickboard/dev/PickBoardMoments.h"
#include "themes/vovivuzidari/BonusVovododozGame.h"
#include "tools/dev/ScreenTable.h"

void VovivuzidAriMachine::addDevScreens(ScreenTable& screens) {
    using namespace pickboard::moments;
    // Nothing in the game opens this board: it is reached from here and by the tests.
    screens.add("pickboard/VovivuzidAri", open<BonusVovododozGame>).onMachine("VovivuzidAri").shotAfter(1.5f);
    screens.add("pickboard/VovivuzidAri-result", playAll<BonusVovododozGame>)
        .onMachine("VovivuzidAri")
        .shotAfter(3);
    screens.add("vovivuzidari/free-spin", showFirstFreeSpin).onMachine("VovivuzidAri").shotAfter(0.5f);
}
