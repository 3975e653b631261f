#include "engine/scene/Director.h"
#include "themes/vovivuzidari/BonusVovododozGame.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "tools/dev/ScreenTable.h"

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

} // namespace

void addPickBoardScreens(ScreenTable& screens) {
    screens.add("pickboard/Vuvuzedoruzur", open<BonusGdophinGame>).onMachine("Vuvuzedoruzur").shotAfter(1.5f);
    screens.add("pickboard/Vuvuzedoruzur-result", playAll<BonusGdophinGame>)
        .onMachine("Vuvuzedoruzur")
        .shotAfter(3);
    // Nothing in the game opens this board: it is reached from here and by the tests.
    screens.add("pickboard/VovivuzidAri", open<BonusVovododozGame>).onMachine("VovivuzidAri").shotAfter(1.5f);
    screens.add("pickboard/VovivuzidAri-result", playAll<BonusVovododozGame>)
        .onMachine("VovivuzidAri")
        .shotAfter(3);
}
