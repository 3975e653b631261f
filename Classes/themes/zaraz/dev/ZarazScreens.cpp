// Alien Acres' moments: its choice and tiles, which nothing in the game opens, and the UFOs' flight.

#include "themes/zaraz/ZarazMachine.h"

#include "themes/pickboard/dev/PickBoardMoments.h"
#include "themes/zaraz/BonusZarazGame.h"
#include "themes/zaraz/ZarazRules.h"
#include "tools/dev/ScreenTable.h"

void ZarazMachine::addDevScreens(ScreenTable& screens) {
    using namespace pickboard::moments;
    // Nothing in the game opens this game: it is reached from here and by the tests.
    screens.add("pickboard/Zaraz", open<BonusZarazGame>).onMachine("Zaraz").shotAfter(1);
    screens.add("pickboard/Zaraz-result", playAll<BonusZarazGame>).onMachine("Zaraz").shotAfter(3);
    screens.add("pickboard/Zaraz-picking", [](Driver& game) { chooseFirst<BonusZarazGame>(game, false); })
        .onMachine("Zaraz")
        .shotAfter(1);
    const auto ufos = [](Driver& game) { spinOnto(game, {"01234", "1B340", "234B1"}, ZarazRules::kUfo); };
    screens.add("zaraz/ufo-take-off", ufos).onMachine("Zaraz").shotAfter(0.8f);
    screens.add("zaraz/ufo-hop", ufos).onMachine("Zaraz").shotAfter(1.6f);
    screens.add("zaraz/ufo-gone", ufos).onMachine("Zaraz").shotAfter(8);
}
