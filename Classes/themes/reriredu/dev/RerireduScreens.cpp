#include "themes/reriredu/RerireduMachine.h"

// The moments of Election Night (Reriredu) for ./dev shots: at rest, a win, the candidate choice, the vote
// box that comes in with the answer, the backed candidate's big wild over the fixed reel, the votes flying
// into the box with their count, and the election's result, won and tied.

#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "themes/fixedreel/FixedReelGameMode.h"
#include "themes/reriredu/RerireduGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"
#include "util/Draw.h"

#include <cstdint>
#include <vector>

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;
constexpr int kFixedReel = 2;

RerireduGameLayer& layer() {
    return dynamic_cast<RerireduGameLayer&>(*GameMainLayer::Instance());
}

bool reelsTurn() {
    return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE;
}

/// Rigs the spin whose reels have just started, and has the rules rewrite it as a drawn one, with the draws
/// that they make scripted.
void rewrite(const RiggedGrid& grid, const std::vector<std::uint32_t>& draws = {}) {
    rigSpin(grid);
    Draw::source().script(draws);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
}

void spinOnto(Driver& game, const RiggedGrid& grid) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rewrite(grid);
}

void atRest(Driver& /*game*/) {}

void win(Driver& game) {
    spinOnto(game, {"23456", "00067", "45678"});
}

void choice(Driver& game) {
    spinOnto(game, {"23456", "SSS67", "45678"});
    game.waitUntil([&game] { return game.find<RerireduChioceLayer>() != nullptr; }, kLongestSpin);
}

void voteBox(Driver& game) {
    choice(game);
    game.wait(RerireduChioceLayer::kUnlockAfter + 0.2f);
    game.tapMember("touch_node_2");
}

/// The round's first free spin, Borsk backed: his big wild comes over the fixed reel.
void bigWild(Driver& game) {
    voteBox(game);
    game.waitUntil([] { return gameState().freeSpin.isInFreeSpin; }, kLongestSpin);
    fixedreel::setReelInPlay(kFixedReel);
    game.waitUntil(reelsTurn, kLongestSpin);
    rewrite({"23456", "34567", "45678"});
    game.waitUntil([] { return layer().bigWild().wild() != nullptr; }, kLongestSpin);
}

/// The last free spin, Quennel two votes ahead: Borsk's three votes fly into the box.
void votes(Driver& game) {
    bigWild(game);
    game.waitUntil(reelsTurn, kLongestSpin * 2);
    lineLogic().setFreeSpinCount(1);
    layer().rules().rules().setVoteCounts(2, 0);
    // Seven draws in ten, the first, let Borsk overtake, on the first cells left.
    rewrite({"23456", "34567", "45678"}, {0, 0, 0, 0});
    game.waitUntil([] { return !layer().votePosVec().empty(); }, kLongestSpin);
}

/// The result over the machine, as the election's effect opens it.
void result(Driver& /*game*/, int quennel, int borsk, bool borskBacked) {
    gameState().setIsChoiceGirl(borskBacked);
    layer().rules().rules().setVoteCounts(quennel, borsk);
    RerireduWinLayer* popup = RerireduWinLayer::create(&layer(), quennel < borsk);
    if (popup) {
        popup->setGameMode(&layer().rules());
        rootLayer().addChild(popup);
    }
}

} // namespace

void RerireduMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Reriredu");
    add("rest", atRest, 1);
    add("win", win, 2);
    add("choice", choice, 1.2f);
    add("vote-box", voteBox, 0.6f);
    add("big-wild", bigWild, 0.5f);
    add("votes", votes, 0.7f);
    add("vote-count", votes, 1.6f);
    add(
        "result-borsk-won", [](Driver& game) { result(game, 2, 3, true); }, 3.5f);
    add(
        "result-tie", [](Driver& game) { result(game, 0, 0, false); }, 2);
}
