#include "bonus/ClassicBonusGames.h"
#include "tools/dev/ScreenTable.h"

namespace {

void push(Driver& driver, const ClassicBonusGame& game) {
    engine::director().pushScene(game.scene());
    driver.step();
}

/// Makes two picks, as far as the game allows, so that opened items are seen too.
void pickTwice(Driver& driver) {
    constexpr float kLongestLock = 6;
    for (int pick = 0; pick < 2; ++pick) {
        if (driver.waitUntil([&] { return !driver.tappables().empty(); }, kLongestLock)) {
            const std::vector<Stage::Tappable> offered = driver.tappables();
            driver.tap(offered[offered.size() / 2].point);
        }
    }
}

} // namespace

void addBonusScreens(ScreenTable& screens) {
    for (const ClassicBonusGame& game : classicBonusGames()) {
        const std::string name = fmt::format("bonus/{}", game.name);
        const std::string machine = game.isLaunched ? game.name : "OrchardNew";
        screens.add(name, [&game](Driver& driver) { push(driver, game); }).onMachine(machine);
        screens
            .add(name + "/picked",
                 [&game](Driver& driver) {
                     push(driver, game);
                     pickTwice(driver);
                 })
            .onMachine(machine);
    }
}
