#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "lines/SymbolLinkType.h"
#include "tools/dev/screens/BonusGameOpening.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

/// What the pick-board machines' developer screens share: their boards opened and played to their moments,
/// and their free spins and effects reached on the machine. Each machine lists its own screens in its dev/
/// folder.
namespace pickboard::moments {

/// The board opened over the machine.
template <class Game>
void open(Driver& game) {
    ::moments::openBonusGame(game, Game::scene());
}

/// On an open board, the choice taken (where there is one) and every pick played, up to the result.
template <class Game>
void playPicks(Driver& game) {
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

/// The board opened, then the choice taken (where there is one) and every pick played, up to the result.
template <class Game>
void playAll(Driver& game) {
    open<Game>(game);
    playPicks<Game>(game);
}

/// The door opened and woken with a touch, then every pick played, up to the result.
template <class Game>
void wakeAndPlayAll(Driver& game) {
    constexpr float kDoorOpens = 1.5f;
    open<Game>(game);
    game.wait(kDoorOpens);
    const engine::Size window = engine::visibleSize();
    game.tap(engine::Vec2{window.width / 2, window.height / 2});
    playPicks<Game>(game);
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

/// Free spins started, up to the stop of the first: its wild reel stands on the reels.
void showFirstFreeSpin(Driver& game);

/// Spins onto a grid, which the machine's rules then rewrite as a drawn one, and waits for one of its
/// effects.
void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect);

} // namespace pickboard::moments
