// Lamp of Wishes' counters, for ./dev shots: its rolling count of times, beside a plain scrolling digit.

#include "themes/rizozur/RizozurMachine.h"

#include "machine/wins/ScrollLabel.h"
#include "themes/rizozur/RandomTimesAnima.h"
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
    screens.add("wins/counters", showCounters).shotAfter(2);
}
