// Lamp of Wishes' moments, for ./dev shots: its lamps and their big wilds, the chest pick, and its rolling
// count of times beside a plain scrolling digit.

#include "themes/rizozur/RizozurMachine.h"

#include "machine/wins/ScrollLabel.h"
#include "themes/pickboard/dev/PickBoardMoments.h"
#include "themes/rizozur/RandomTimesAnima.h"
#include "themes/rizozur/RizozurRules.h"
#include "tools/dev/ScreenTable.h"

namespace {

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

} // namespace

void RizozurMachine::addDevScreens(ScreenTable& screens) {
    using pickboard::moments::spinOnto;
    const auto lamps = [](Driver& game) {
        spinOnto(game, {"01234", "12B40", "2340B"}, RizozurRules::kLamps);
    };
    screens.add("rizozur/lamps", lamps).onMachine("Rizozur").shotAfter(2.5f);
    screens.add("rizozur/big-wilds", lamps).onMachine("Rizozur").shotAfter(4.6f);
    const auto chests = [](Driver& game) {
        spinOnto(game, {"01234", "SSS40", "23401"}, RizozurRules::kChestPick);
    };
    screens.add("rizozur/chest-pick", chests).onMachine("Rizozur").shotAfter(3);
    screens.add("wins/counters", showCounters).shotAfter(2);
}
