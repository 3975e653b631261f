/*
 * Plays the machine up to chosen moments by setting table rows, spinning onto given symbols and
 * then waiting, pressing buttons or catching balls. `addDevScreens` registers the scripts by name.
 * Those of the free spins build on one another: `freeSpinIntro` leaves its dialog open, and
 * `ballPick` and `freeSpinBanner` tap START on it and go on with the pick.
 */
#include "themes/rovivazad2018/Rovivazad2018Machine.h"

#include "dialogs/PopUpLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumLayer.h"
#include "themes/rovivazad2018/Rovivazad2018ChooseFSNumNode.h"
#include "themes/rovivazad2018/Rovivazad2018GameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

// The limit given to the waits for a spin to end, for its effects and for the whole ball pick.
constexpr float kLongestSpin = 30;

Rovivazad2018GameLayer* rovi() {
    // Null when the screen in play is another machine's or there is none.
    return dynamic_cast<Rovivazad2018GameLayer*>(GameMainLayer::Instance());
}

/// Two spins that bring sticky wilds in and down, with a fuse on the second.
void stickyWilds(Driver& game) {
    moments::setRow(&CsvLevelsInfo::vecNormalWild1PosProb, 3);
    moments::setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, 0);
    spinOntoRigged(game, {"12345", "56781", "23456"});
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongestSpin);
    game.wait(4);
    // Row 3 was for the first spin; the second goes back to row 0 and sets the row for the fuse.
    moments::setRow(&CsvLevelsInfo::vecNormalWild1PosProb, 0);
    moments::setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, 1);
    spinOntoRigged(game, {"12345", "56781", "23456"});
    moments::waitForEffect(game, Rovivazad2018Rules::kFuseBlast, kLongestSpin);
}

/// The sled on its way over the reels.
void sled(Driver& game) {
    if (Rovivazad2018GameLayer* screen = rovi()) {
        // `firstThreshold` is -1 when the level has no thresholds, and bet 0 is taken then. With
        // thresholds 3 and 6 the bet is 3, for which `actionLevel` gives step 1.
        screen->setBetCoinNum(std::max(screen->sled().firstThreshold(), 0), false);
    }
    moments::setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, 1);
    moments::setRow(&CsvLevelsInfo::vecNormalWild2PosProb, 3);
    spinOntoRigged(game, {"12345", "56781", "23456"});
}

/// The question before a change of bet gives the wilds up.
void betLock(Driver& game) {
    moments::setRow(&CsvLevelsInfo::vecNormalWild1PosProb, 3);
    spinOntoRigged(game, {"12345", "56781", "23456"});
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongestSpin);
    game.wait(4);
    GameMainLayer::Instance()->bets().press(BarButton::RaiseBet);
    game.waitFor<PopUpLayer>(5);
}

/// The intro of the free spins' pick.
void freeSpinIntro(Driver& game) {
    // Three S, in the first, second and fourth places of the rows, bring the dialog.
    spinOntoRigged(game, {"1S345", "56781", "S34S6"});
    game.waitFor<PopUpLayer>(kLongestSpin);
}

/// The pick, with a ball caught.
void ballPick(Driver& game) {
    freeSpinIntro(game);
    game.wait(1);
    game.tapLabel("START");
    game.waitFor<Rovivazad2018ChooseFSNumLayer>(5);
    game.wait(2.5f);
    for (Rovivazad2018ChooseFSNumNode* ball : game.findAll<Rovivazad2018ChooseFSNumNode>()) {
        // Leaves out balls within 100 of the top: in a window 700 high, the first ball found below
        // 600 is tapped, and no other.
        if (ball->worldPosition().y < engine::visibleSize().height - 100) {
            game.tap(ball->worldPosition());
            break;
        }
    }
}

/// Three balls caught, up to the banner whose count flies from the pick.
void freeSpinBanner(Driver& game) {
    freeSpinIntro(game);
    game.wait(1);
    game.tapLabel("START");
    game.waitFor<Rovivazad2018ChooseFSNumLayer>(5);
    // The condition does the playing: each check taps at most one falling ball and returns false,
    // so the wait goes on until the pick closes or is gone, or the limit runs out.
    game.waitUntil(
        [&game] {
            auto* pick = game.find<Rovivazad2018ChooseFSNumLayer>();
            if (!pick || !pick->isPickOpen()) {
                return true;
            }
            for (Rovivazad2018ChooseFSNumNode* ball : game.findAll<Rovivazad2018ChooseFSNumNode>()) {
                const engine::Vec2 at = ball->worldPosition();
                if (ball->getState() == Rovivazad2018ChooseFSNumNode::State::Falling && at.y > 80 &&
                    at.y < engine::visibleSize().height - 80) {
                    game.tap(at);
                    break;
                }
            }
            return false;
        },
        kLongestSpin);
    game.waitFor<CustomFreeSpinLayer>(10);
}

} // namespace

void Rovivazad2018Machine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Rovivazad2018");
    add("fuse-blast", stickyWilds, 1.9f);
    add("sled", sled, 4.4f);
    add("bet-lock", betLock, 1);
    add("free-spin-intro", freeSpinIntro, 1);
    add("ball-pick", ballPick, 0.3f);
    add("free-spin-banner", freeSpinBanner, 1.2f);
}
