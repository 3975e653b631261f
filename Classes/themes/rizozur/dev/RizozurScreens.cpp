// Lamp of Wishes' moments, for ./dev shots: its lamps and their big wilds, the chest pick, and its rolling
// count of times beside a plain scrolling digit.

#include "themes/rizozur/RizozurMachine.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/ScrollLabel.h"
#include "state/Config.h"
#include "themes/pickboard/dev/PickBoardMoments.h"
#include "themes/rizozur/RandomTimesAnima.h"
#include "themes/rizozur/RizozurRules.h"
#include "themes/rizozur/RizozurSelectLayer.h"
#include "tools/dev/ScreenTable.h"

namespace {

// Puts a rolling count and a plain scrolling digit side by side, both given 8, so that one shot
// compares them. The roll has no chest pick behind it, hence the null owner.
void showCounters(Driver& game) {
    constexpr int kCount = 8;
    RandomTimesAnima* roll = RandomTimesAnima::create(nullptr, kCount);
    roll->setPosition(engine::screenCenter());
    game.scene()->addChild(roll);
    roll->playRollTimeAni();

    auto* digit = game.scene()->add<ScrollLabel>();
    digit->setPosition(engine::screenCenter() + engine::Vec2{150, -33});
    digit->setNumber(kCount, 1);
}

/// The coin chest picked at the machine's top bet, where the prize is longest.
void coinChestAtTopBet(Driver& game) {
    constexpr float kLongestOpening = 5;
    // The index is the size of the bet list minus one, its last entry. It has to be set before the
    // spin, because drawCoinPrize multiplies the line bet in force at the touch.
    machine::gameState().setLastBetValueIdx(static_cast<int>(Config::SharedConfig()->getBetCoinNum().size()) -
                                            1);
    GameMainLayer::Instance()->setBetChangeData();
    pickboard::moments::spinOnto(game, {"01234", "SSS40", "23401"}, RizozurRules::kChestPick);
    // Waits until the pick reports an answer, for five seconds at most. The pick is null until the
    // popup is up, and the hasAnswered check stops the tapping once a tap has counted.
    game.waitUntil(
        [&] {
            auto* pick = game.find<RizozurSelectLayer>();
            if (pick && !pick->hasAnswered()) {
                game.tap(game.find<engine::Node>("coin_node", pick));
            }
            return pick && pick->hasAnswered();
        },
        kLongestOpening);
}

} // namespace

void RizozurMachine::addDevScreens(ScreenTable& screens) {
    using pickboard::moments::spinOnto;
    const auto lamps = [](Driver& game) {
        // The bonus symbols stand on reels 2 and 4, counted from 0, so those two turn wild.
        spinOnto(game, {"01234", "12B40", "2340B"}, RizozurRules::kLamps);
    };
    screens.add("rizozur/lamps", lamps).onMachine("Rizozur").shotAfter(2.5f);
    screens.add("rizozur/big-wilds", lamps).onMachine("Rizozur").shotAfter(4.6f);
    const auto chests = [](Driver& game) {
        spinOnto(game, {"01234", "SSS40", "23401"}, RizozurRules::kChestPick);
    };
    screens.add("rizozur/chest-pick", chests).onMachine("Rizozur").shotAfter(3);
    screens.add("rizozur/chest-coins", coinChestAtTopBet).onMachine("Rizozur").shotAfter(4.5f);
    // Needs no onMachine, since showCounters places both nodes on the scene itself.
    screens.add("wins/counters", showCounters).shotAfter(2);
}
