#include <cstdint>

#include "app/MachineLauncher.h"
#include "app/SampleMachines.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/FreeCoinInGameNode.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/MachineExit.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/ScreenRow.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "machine/screen/progress/DownModeProgressNode.h"
#include "machine/screen/progress/MoveProgressNode.h"
#include "machine/setpieces/SetPieceSteps.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/OtherFeatures.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/dev/screens/TournamentMachine.h"
#include "tools/driver/RiggedSpin.h"
#include "tools/driver/SpinPress.h"
#include "tournaments/TournamentGameNode.h"

namespace {

/// Spins until a reel lands on the second scatter or bonus, and the reels after it are framed.
void spinToAnticipation(Driver& game) {
    constexpr int kMostSpins = 300;
    constexpr std::int64_t kStake = 1'000'000'000;
    machine::gameState().addTotalCoinNum(kStake);
    GameMainLayer& screen = *GameMainLayer::Instance();
    SlotGameModeOne& reels = *screen.gameModeOne();
    // A stream of its own, so that the search does not depend on what the machine drew before: from this one
    // the second scatter comes within a few spins, before a feature holds the reels.
    constexpr std::uint64_t kSeed = 1;
    engine::Random::get().seed(kSeed);
    for (int spin = 0; spin < kMostSpins; ++spin) {
        if (!game.waitUntil([&screen] { return screen.spinState().areGatesOpen(); }, 120)) {
            break;
        }
        engine::post(ScreenMessage::kSpinPressed);
        for (int reel = 0; reel < reels.reelCount() - 1; ++reel) {
            const auto framed = [&reels, reel] {
                return reels.child(SlotGameModeOne::anticipationFrameTag(reel + 1)) != nullptr;
            };
            if (machine::lineLogic().getReelActionInfo(reel) == REEL_SECOND_HIT &&
                game.waitUntil(framed, 10)) {
                return;
            }
        }
    }
    engine::log::fault("No reel of {} landed on a second scatter", game.options.machine);
}

void reopenWithGemBets(Driver& game) {
    machine::gameState().machine.gemBetMode = true;
    engine::director().replaceScene(GameScene::createScene());
    game.step();
}

/// Everything that the bars show only now and then.
void showIndicators(Driver& game) {
    constexpr int kBoostSeconds = 600;
    constexpr int kFreeSpins = 12;
    MachineLauncher::open(moments::tournamentMachine());
    if (!game.waitFor<TournamentGameNode>()) {
        return;
    }
    GameMainLayer& screen = *GameMainLayer::Instance();
    DataCenter::setDoubleExpTime(kBoostSeconds);
    DataCenter::setIsDoubleExp(true);
    screen.updateDoubleExpUI();
    machine::settings().setString(DataCenter::kPiggyCoinsKey, std::to_string(DataCenter::getPiggyCapacity()));
    engine::post(ScreenMessage::kBalanceGained);
    game.wait(2);

    screen.setBetBtnStatus(false);
    screen.bets().getBetBtnStatus();
    screen.bets().addNewMaxBetTip();
    engine::post("lost_network");
    machine::lineLogic().setFreeSpinCount(kFreeSpins);
    engine::post(ScreenMessage::kShowFreeSpins);
}

void showMeters(Driver& game) {
    constexpr float kPitch = 200;
    machine::gameState().progress.downModeProgress = 56;
    machine::gameState().setCandyProgressTimer(4);
    engine::Vec2 place = engine::screenCenter() - engine::Vec2{1.5f * kPitch, 0};
    for (engine::Node* meter : std::initializer_list<engine::Node*>{
             DownModeProgressNode::createDownModeProgressNode(nullptr),
             CandyProgressNode::createCandyProgressNode(), MoveProgressNode::createMoveProgressNode(),
             FreeCoinInGameNode::create()}) {
        meter->setPosition(std::exchange(place, place + engine::Vec2{kPitch, 0}));
        game.scene()->addChild(meter);
    }
}

/// Ten free spins won, by the way in that the machine's own screen takes: its banner, then the round's first
/// spin, on the stage that free spins light, with the multiplier bar that a round shows beside the frame.
void winFreeSpins(Driver& game) {
    constexpr int kFreeSpins = 10;
    moments::holdOffOtherFeatures(game.options.machine);
    GameLineLogic& logic = machine::lineLogic();
    logic.setCurrFreeSpinTimes(kFreeSpins);
    // The settlement of the spin that wins them marks the machine as in free spins, by the effect that it
    // queued; the rules of every spin of the round read that mark.
    logic.addAnimationOrEffectType(EFFECT_FREE_SPIN);
    machine::gameState().changeIsInFreeSpinFlag();
    logic.removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN);
    GameMainLayer::Instance()->playFreeSpinEffect();
    GameMainLayer::Instance()->part<ScreenMeters>().showMultiplierBar();
}

/// Over the machine, as leaving a machine that is open for one visit asks.
void askToLeaveTheTrial(Driver&) {
    GameMainLayer::Instance()->part<MachineExit>().checkCurrGameIsOneTimesPassLevel();
}

} // namespace

// Rigged, so that the picture needs no luck.
void moments::spinToAWin(Driver& game) {
    constexpr float kSecondsToStop = 30;
    const auto turns = [] {
        GameMainLayer* screen = GameMainLayer::Instance();
        return screen && !screen->spinState().areGatesOpen();
    };
    // A machine that moves its grid on after a win starts a respin by itself two seconds later, under a blind
    // that hides its first reel, before the win's coins have settled: the picture is of the win, so the
    // respin is held back.
    const auto holdTheRespin = [] {
        GameMainLayer* screen = GameMainLayer::Instance();
        if (screen && screenRow().wholeGridMove != ScreenRow::WholeGridMove::None) {
            setpieces::stopWholeGridSpins(*screen);
            screen->cancel(&GameMainLayer::MoveAllSymbolToSpin);
        }
    };
    // Cascading reels count the win up when the last of the symbols has fallen.
    const auto showsAWin = [&game, &holdTheRespin] {
        holdTheRespin();
        return DataCenter::SharedDataCenter()->getLastWin() != "0" &&
               game.textOf("font_last_win_value") != "0";
    };
    // What the machine's own rows start beneath the rigged grid (the orchard's harvest, on any spin) would
    // take the screen from the win.
    moments::holdOffOtherFeatures(game.options.machine);
    // Pressed as a player presses, which puts out the button's idle glow: a spin posted past the button would
    // leave the glow of the screen's opening flashing in its own time, and the picture would catch it on or
    // off as the win's count-up happened to last.
    SpinPress press(game);
    press.whenIdle();
    game.step();
    if (!turns()) {
        // A machine that opens on a prompt of its own over the button (a choice of game, its jackpots told)
        // is spun past it.
        engine::post(ScreenMessage::kSpinPressed);
    }
    if (!turns()) {
        engine::log::fault("The spin button of {} started no spin", game.options.machine);
        return;
    }
    rigSpin(smallWinOnFirstLine());
    if (!game.waitUntil(showsAWin, kSecondsToStop)) {
        engine::log::fault("{} did not pay for three of a kind on its first line", game.options.machine);
        return;
    }
    // The win as a player sees it best: the balance has counted it in and the small win's shower of coins,
    // which falls across the bar and then leaps up over the reels, has gone, so that the winning line stands
    // lit in its own turn, clear of coins. A win that showers nothing is taken once the balance reads it.
    const auto settled = [&game, &holdTheRespin] {
        holdTheRespin();
        GameMainLayer* screen = GameMainLayer::Instance();
        return screen && !game.find<ParticleCoin3DLayer>() &&
               screen->nodes().m_labelTotalCoin->text() ==
                   DataCenter::changeNumToString(DataCenter::SharedDataCenter()->getTotalCoinNum());
    };
    if (!game.waitUntil(settled, kSecondsToStop)) {
        engine::log::fault("The win of {} did not settle on its screen", game.options.machine);
    }
}

void addMachineScreens(ScreenTable& screens) {
    // After the win has settled: the line's glow has come up in its turn.
    constexpr float kWinSettles = 0.2f;
    for (const std::string& key : catalogueKeys()) {
        screens.add("machine/" + key).onMachine(key);
        screens.add("machine/" + key + "/win", moments::spinToAWin).onMachine(key).shotAfter(kWinSettles);
        screens.add("machine/" + key + "/free-spins", winFreeSpins).onMachine(key).shotAfter(5);
    }
    screens.add("machine-screen/anticipation", spinToAnticipation)
        .onMachine(SampleMachines::kShipped)
        .shotAfter(0.6f);
    screens.add("machine-screen/gem-bets", reopenWithGemBets).onMachine(SampleMachines::kShipped);
    // On a machine that holds a tournament, whose box stands beside the other indicators as a player meets
    // it.
    screens.add("machine-screen/indicators", showIndicators).shotAfter(0.5f);
    screens.add("machine-screen/meters", showMeters);
    screens.add("machine-screen/leave-trial", askToLeaveTheTrial).onMachine(SampleMachines::kShipped);
}
