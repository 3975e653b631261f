// Thunder Coins' tip of a pool won, for ./dev shots. Its moments of play are the link family's
// (themes/link/dev/).

#include "themes/viziririd/ViziRiridMachine.h"

#include "jackpots/popups/JackpotWinTipLayer.h"
#include "tools/dev/ScreenTable.h"

void ViziRiridMachine::addDevScreens(ScreenTable& screens) {
    screens.add("jackpots/win-tip", [](Driver& game) {
        constexpr std::int64_t kWin = 24'680'000;
        auto* popup = JackpotWinTipLayer::create(nullptr, "jackPotGrandLayer", "Socre_ViziRirid_JackPotWin",
                                                 JACKPOT_MINI);
        popup->setCoinNum(kWin);
        game.scene()->addChild(popup);
    });
}
