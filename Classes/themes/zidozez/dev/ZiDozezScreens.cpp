// Pharaoh's Bolt's won popup of a pool, for ./dev shots. Its moments of play are the link family's
// (themes/link/dev/).

#include "themes/zidozez/ZiDozezMachine.h"

#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "tools/dev/ScreenTable.h"

using namespace machine;

void ZiDozezMachine::addDevScreens(ScreenTable& screens) {
    screens.add("jackpots/won", [](Driver& game) {
        constexpr std::int64_t kWin = 24'680'000;
        gameState().setCurrLevelCsvName("ZiDozez");
        JackpotWonLayer* popup = JackpotWonLayer::create(nullptr, JACKPOT_MAJOR);
        popup->setWinAndType(kWin, JACKPOT_MAJOR);
        popup->setPosition(engine::screenCenter());
        game.scene()->addChild(popup);
    });
}
