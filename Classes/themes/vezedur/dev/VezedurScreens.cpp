// Meteor Canyon's moments: its rockets and tiles, which nothing in the game opens, and its free spins.

#include "themes/vezedur/VezedurMachine.h"

#include "themes/pickboard/dev/PickBoardMoments.h"
#include "themes/vezedur/BonusVezedurGame.h"
#include "tools/dev/ScreenTable.h"

void VezedurMachine::addDevScreens(ScreenTable& screens) {
    using namespace pickboard::moments;
    // Nothing in the game opens this game: it is reached from here and by the tests.
    screens.add("pickboard/Vezedur", open<BonusVezedurGame>).onMachine("Vezedur").shotAfter(1.5f);
    screens.add("pickboard/Vezedur-picking", [](Driver& game) { chooseFirst<BonusVezedurGame>(game, true); })
        .onMachine("Vezedur")
        .shotAfter(1);
    screens.add("pickboard/Vezedur-result", wakeAndPlayAll<BonusVezedurGame>)
        .onMachine("Vezedur")
        .shotAfter(3);
    screens.add("vezedur/free-spin", showFirstFreeSpin).onMachine("Vezedur").shotAfter(0.5f);
    screens.add("vezedur/free-spin-strike", showFirstFreeSpin).onMachine("Vezedur").shotAfter(1.8f);
}
