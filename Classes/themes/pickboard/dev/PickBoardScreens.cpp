#include "themes/pickboard/PickBoardFamily.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "themes/rizozur/GameModeRizozur.h"
#include "themes/vezedur/BonusVezedurGame.h"
#include "themes/vovivuzidari/BonusVovododozGame.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "themes/vuvuzedoruzur/GameModeVuvuzedoruzur.h"
#include "themes/zaraz/BonusZarazGame.h"
#include "themes/zaraz/GameModeZaraz.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

namespace {

template <class Game>
void open(Driver& game) {
    engine::director().pushScene(Game::scene());
    game.step();
}

/// The choice taken (where there is one) and every pick played, up to the result.
template <class Game>
void playAll(Driver& game) {
    constexpr float kLongestWait = 8;
    open<Game>(game);
    while (game.waitUntil([&] { return !game.tappables().empty(); }, kLongestWait)) {
        const Game* board = game.find<Game>();
        if (!board || board->round().over()) {
            break;
        }
        game.tap(game.tappables().front().point);
    }
    game.wait(1);
}

/// The door opened and woken with a touch, then every pick played, up to the result.
template <class Game>
void wakeAndPlayAll(Driver& game) {
    constexpr float kDoorOpens = 1.5f;
    open<Game>(game);
    game.wait(kDoorOpens);
    const engine::Size window = engine::visibleSize();
    game.tap(engine::Vec2{window.width / 2, window.height / 2});
    constexpr float kLongestWait = 8;
    while (game.waitUntil([&] { return !game.tappables().empty(); }, kLongestWait)) {
        const Game* board = game.find<Game>();
        if (!board || board->round().over()) {
            break;
        }
        game.tap(game.tappables().front().point);
    }
    game.wait(1);
}

/// The choice taken, up to the tiles' board; the door's woken first where there is one.
template <class Game>
void chooseFirst(Driver& game, bool wakes) {
    constexpr float kChoiceOpens = 1.5f;
    constexpr float kBoardOpens = 4;
    open<Game>(game);
    game.wait(kChoiceOpens);
    if (wakes) {
        const engine::Size window = engine::visibleSize();
        game.tap(engine::Vec2{window.width / 2, window.height / 2});
        game.wait(1);
    }
    if (!game.tappables().empty()) {
        game.tap(game.tappables().front().point);
    }
    game.wait(kBoardOpens);
    if (!game.tappables().empty()) {
        game.tap(game.tappables().front().point);
    }
}

/// Free spins started on Dolphin Reef, up to the dolphin's entrance, or to its second free spin.
void showDolphin(Driver& game, int effects) {
    constexpr int kFreeSpins = 8;
    constexpr float kLongestRound = 120;
    machine::lineLogic().setFreeSpinCount(kFreeSpins);
    GameMainLayer::Instance()->initFreeSpinTime();
    for (int seen = 0; seen < effects; ++seen) {
        game.waitUntil(
            [] { return machine::lineLogic().getNowPlayEffectType() != VuvuzedoruzurRules::kDolphin; },
            kLongestRound);
        game.waitUntil(
            [] { return machine::lineLogic().getNowPlayEffectType() == VuvuzedoruzurRules::kDolphin; },
            kLongestRound);
    }
}

/// Free spins started, up to the stop of the first: its wild reel stands on the reels.
void showFirstFreeSpin(Driver& game) {
    constexpr int kFreeSpins = 8;
    constexpr float kLongestWait = 30;
    machine::lineLogic().setFreeSpinCount(kFreeSpins);
    machine::gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
    game.waitUntil([] { return machine::lineLogic().getFreeSpinCount() < kFreeSpins; }, kLongestWait);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongestWait);
}

/// Spins onto a grid, which the machine's rules then rewrite as a drawn one, and waits for one of its
/// effects.
void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    constexpr float kLongestSpin = 30;
    spinOntoDrawn(game, grid);
    game.waitUntil([effect] { return machine::lineLogic().getNowPlayEffectType() == effect; }, kLongestSpin);
}

} // namespace

void PickBoardFamily::addDevScreens(ScreenTable& screens) {
    screens.add("pickboard/Vuvuzedoruzur", open<BonusGdophinGame>).onMachine("Vuvuzedoruzur").shotAfter(1.5f);
    screens.add("pickboard/Vuvuzedoruzur-result", playAll<BonusGdophinGame>)
        .onMachine("Vuvuzedoruzur")
        .shotAfter(3);
    screens.add("vuvuzedoruzur/dolphin", [](Driver& game) { showDolphin(game, 1); })
        .onMachine("Vuvuzedoruzur")
        .shotAfter(1.5f);
    screens.add("vuvuzedoruzur/dolphin-swam", [](Driver& game) { showDolphin(game, 2); })
        .onMachine("Vuvuzedoruzur")
        .shotAfter(0.5f);
    // Nothing in the game opens this board: it is reached from here and by the tests.
    screens.add("pickboard/VovivuzidAri", open<BonusVovododozGame>).onMachine("VovivuzidAri").shotAfter(1.5f);
    screens.add("pickboard/VovivuzidAri-result", playAll<BonusVovododozGame>)
        .onMachine("VovivuzidAri")
        .shotAfter(3);
    // Nor do these two: they are reached from here and by the tests.
    screens.add("pickboard/Zaraz", open<BonusZarazGame>).onMachine("Zaraz").shotAfter(1);
    screens.add("pickboard/Zaraz-result", playAll<BonusZarazGame>).onMachine("Zaraz").shotAfter(3);
    screens.add("pickboard/Zaraz-picking", [](Driver& game) { chooseFirst<BonusZarazGame>(game, false); })
        .onMachine("Zaraz")
        .shotAfter(1);
    screens.add("pickboard/Vezedur", open<BonusVezedurGame>).onMachine("Vezedur").shotAfter(1.5f);
    screens.add("pickboard/Vezedur-picking", [](Driver& game) { chooseFirst<BonusVezedurGame>(game, true); })
        .onMachine("Vezedur")
        .shotAfter(1);
    screens.add("pickboard/Vezedur-result", wakeAndPlayAll<BonusVezedurGame>)
        .onMachine("Vezedur")
        .shotAfter(3);
    screens.add("vovivuzidari/free-spin", showFirstFreeSpin).onMachine("VovivuzidAri").shotAfter(0.5f);
    const auto ufos = [](Driver& game) { spinOnto(game, {"01234", "1B340", "234B1"}, ZarazRules::kUfo); };
    screens.add("zaraz/ufo-take-off", ufos).onMachine("Zaraz").shotAfter(0.8f);
    screens.add("zaraz/ufo-hop", ufos).onMachine("Zaraz").shotAfter(1.6f);
    screens.add("zaraz/ufo-gone", ufos).onMachine("Zaraz").shotAfter(8);
    screens.add("vezedur/free-spin", showFirstFreeSpin).onMachine("Vezedur").shotAfter(0.5f);
    screens.add("vezedur/free-spin-strike", showFirstFreeSpin).onMachine("Vezedur").shotAfter(1.8f);
    const auto lamps = [](Driver& game) {
        spinOnto(game, {"01234", "12B40", "2340B"}, RizozurRules::kLamps);
    };
    screens.add("rizozur/lamps", lamps).onMachine("Rizozur").shotAfter(2.5f);
    screens.add("rizozur/big-wilds", lamps).onMachine("Rizozur").shotAfter(4.6f);
    const auto chests = [](Driver& game) {
        spinOnto(game, {"01234", "SSS40", "23401"}, RizozurRules::kChestPick);
    };
    screens.add("rizozur/chest-pick", chests).onMachine("Rizozur").shotAfter(3);
}
