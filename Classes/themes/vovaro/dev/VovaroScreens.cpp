#include "themes/vovaro/VovaroMachine.h"

#include "machine/MachineServices.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/ProbabilityCtrl.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/vovaro/VovaroChooseLayer.h"
#include "themes/vovaro/VovaroGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Spins onto a grid with three bonus symbols, up to the choice.
void offerChoice(Driver& game) {
    spinOntoRigged(game, {"12345", "45678", "BBB01", "23456"});
    game.waitFor<VovaroChooseLayer>(kLongestSpin);
}

/// Spins with the witch's column standing whole on the fourth reel.
void sendWitch(Driver& game) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    gameState().setWildType(3, VovaroRules::kSpecialBigSymbol);
    ProbabilityCtrl::SharedProbaInfo()->setBigSymbolColFull(3);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
    moments::waitForEffect(game, VovaroRules::kSmallWilds, kLongestSpin);
}

/// Spins onto a grid whose best symbol stands alone at the foot of the middle reel, as a free spin's redrawn
/// wild may leave it, and catches the reel as it lands.
void landLoneWitch(Driver& game) {
    spinOntoRigged(game, {"81234", "71534", "61534", "51034"});
}

void enterBottles(Driver& game) {
    offerChoice(game);
    game.wait(1);
    game.tapMember("touch_sprite2");
    game.waitFor<BonusGameVovaro>(kLongestSpin);
}

void openOne(Driver& game) {
    enterBottles(game);
    game.wait(1);
    if (std::vector<BonusReward*> bottles = game.findAll<BonusReward>(); !bottles.empty()) {
        game.tap(game.find("touch_sprite", bottles.front()));
    }
}

void openFour(Driver& game) {
    enterBottles(game);
    game.wait(1);
    std::vector<BonusReward*> bottles = game.findAll<BonusReward>();
    for (std::size_t pick = 0; pick < 4 && pick < bottles.size(); ++pick) {
        game.tap(game.find("touch_sprite", bottles[pick]));
        game.wait(1.8f);
    }
}

} // namespace

void VovaroMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Vovaro");
    add("witch", sendWitch, 1.2f);
    add("lone-witch", landLoneWitch, 1.9f);
    add("choice", offerChoice, 1.5f);
    add("bottles", enterBottles, 1.5f);
    add("bottle-opened", openOne, 0.8f);
    add("bottles-left", openFour, 2.3f);
    add("bottles-smoke", openFour, 3.3f);
    add("bottles-result", openFour, 7);
}
