#include "themes/vuzid/VuzidMachine.h"

#include "jackpots/popups/JackpotWinLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "themes/link/dev/LinkMoments.h"
#include "themes/vuzid/VaultGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

using linkfamily::moments::landCoins;

VaultGameLayer* vault() {
    return dynamic_cast<VaultGameLayer*>(GameMainLayer::Instance());
}

/// A round of eight coins, some of them merged into doors, while its respins run.
void roundRunning(Driver& game) {
    landCoins(8, 11);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return vault() && vault()->vault().roundRunning(); }, kLongestSpin);
    landCoins(0, 11);
}

/// The round's doors opened and its win on show.
void roundPaid(Driver& game) {
    landCoins(12, 12);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([&game] { return game.find<CustomRespinWinLayer>() != nullptr; }, 120);
    landCoins(0);
}

/// The round's win collected: its blocks handed to the reels, lit again.
void roundHanded(Driver& game) {
    roundPaid(game);
    game.tapLabel("COLLECT");
    game.waitUntil([] { return vault() && vault()->roundShown() && !vault()->showsDoors(); }, kLongestSpin);
}

/// The spin after a round, its blocks scrolling away with the reels.
void blocksScrollAway(Driver& game) {
    roundHanded(game);
    game.waitUntil([] { return vault() && vault()->spinState().areGatesOpen(); }, kLongestSpin);
    engine::post(ScreenMessage::kSpinPressed);
}

/// Three scatters: five free spins, or a round at once.
void offerChoice(Driver& game) {
    landCoins(0);
    spinOntoRigged(game, {"01234", "SSS34", "01234"});
    game.waitUntil([] { return vault() && vault()->chooseLayer(); }, kLongestSpin);
}

/// The scatters' show, before the choice opens.
void scatterShow(Driver& game) {
    landCoins(0);
    spinOntoRigged(game, {"01234", "SSS34", "01234"});
    game.waitUntil([] { return vault() && !vault()->scatterOverlays().empty(); }, kLongestSpin);
}

/// The free spins chosen: the vault's banner.
void freeSpinBanner(Driver& game) {
    offerChoice(game);
    game.wait(1);
    game.tapMember("touch_sprite2");
    game.waitFor<CustomFreeSpinLayer>(kLongestSpin);
}

/// Three of the best symbol on the middle row.
void winLine(Driver& game) {
    landCoins(0);
    spinOntoRigged(game, {"12345", "00034", "45612"});
}

/// The free spins chosen and started: a free spin stopped.
void freeSpin(Driver& game) {
    freeSpinBanner(game);
    game.wait(1);
    game.tapLabel("START");
    game.waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Free; }, kLongestSpin);
    game.wait(1);
    spinOntoRigged(game, {"12345", "00034", "45612"});
}

} // namespace

void VuzidMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Vuzid");
    add(
        "rest", [](Driver& /*game*/) {}, 1.0f);
    add("win", winLine, 4.0f);
    // The round's start: its doors, then its banner from three seconds to six and a half, then the first
    // sweep.
    add("round", roundRunning, 1.2f);
    add("banner", roundRunning, 4.5f);
    add("doors", roundRunning, 8.5f);
    add("paid", roundPaid, 1.0f);
    add("handed", roundHanded, 0.5f);
    add("scrolling", blocksScrollAway, 0.3f);
    add("scatter-show", scatterShow, 1.0f);
    add("choice", offerChoice, 1.5f);
    add("free-spin-banner", freeSpinBanner, 1.0f);
    add("free-spin", freeSpin, 4.0f);

    // The pool's win popup in the vault's own art.
    screens.add("jackpots/win", [](Driver& game) {
        constexpr std::int64_t kWin = 24'680'000;
        auto* popup = JackpotWinLayer::create(nullptr, "JackpotWinLayer", "Vuzid_JackpotWin", JACKPOT_MINOR);
        popup->setCoinNum(kWin);
        popup->setPosition(engine::screenCenter());
        game.scene()->addChild(popup);
    });
}
