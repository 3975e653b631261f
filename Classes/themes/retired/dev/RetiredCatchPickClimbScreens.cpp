// The bonus games that their machines never start, and the items of the treasure-and-ways game.
#include "themes/retired/RetiredFamily.h"

#include "app/RetiredMachines.h"
#include "bonus/doors/VampireItems.h"
#include "bonus/rules/DoorRound.h"
#include "engine/scene/Layer.h"
#include "machine/freespins/BonusGameOver.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"

namespace {

constexpr float kLongestWait = 8;

/// Pushes the game, waits for its opening, and taps what it offers so many times, each once it is offered.
void playGame(Driver& driver, const RetiredBonusGame& game, int taps, float opening) {
    moments::openBonusGame(driver, game.scene());
    driver.wait(opening);
    for (int tap = 0; tap < taps && !driver.find<BonusGameOver>(); ++tap) {
        if (!driver.waitUntil([&] { return !driver.tappables().empty(); }, kLongestWait)) {
            return;
        }
        const std::vector<Stage::Tappable> offered = driver.tappables();
        driver.tap(offered[offered.size() / 2].point);
        driver.wait(0.4f);
    }
}

/// Three treasures over three ways, as a host would lay them out; the middle ones are picked.
void showVampireItems(Driver& driver, bool picked) {
    auto* host = engine::create<engine::Layer>();
    driver.scene()->addChild(host);
    constexpr float kPitch = 320;
    constexpr int kItems = 3;
    const engine::Size window = engine::visibleSize();
    for (int index = 0; index < kItems; ++index) {
        const float x = window.width / 2 + static_cast<float>(index - 1) * kPitch;
        if (VampireTreasure* treasure = VampireTreasure::create()) {
            treasure->setCoinNum(DoorRound::kTreasures[static_cast<std::size_t>(index)]);
            treasure->setPosition(x, window.height * 0.7f);
            host->addChild(treasure);
            if (picked && index == 1) {
                treasure->checkPoint(treasure->touchArea()->worldBounds().center());
            }
        }
        if (VampireEscapeWay* way = VampireEscapeWay::create()) {
            way->initDisplayFrame(index + 1);
            way->setPercentage(DoorRound::kPercentages[1][static_cast<std::size_t>(index)]);
            way->setPosition(x, window.height * 0.28f);
            host->addChild(way);
            if (picked && index == 1) {
                way->checkPoint(way->touchArea()->worldBounds().center());
            } else if (picked) {
                way->initDisplayFrame();
            }
        }
    }
}

} // namespace

void RetiredFamily::addCatchPickClimbDevScreens(ScreenTable& screens) {
    // What to tap, and when to look: a game under way, and its result. RetiredScreens.cpp lists each board.
    struct Moment {
        std::string_view game;
        const char* name;
        int taps;
        float settle;
        float opening = 0.6f;
    };
    static constexpr Moment kMoments[] = {
        {"rez-piggy-banks", "/opened", 3, 1},
        {"rez-piggy-banks", "/result", 9, 4},
        {"sun-climb", "/climbing", 2, 2.5f},
        {"sun-climb", "/result", 4, 6},
    };
    for (const RetiredBonusGame& game : retiredBonusGames()) {
        for (const Moment& moment : kMoments) {
            if (moment.game == game.name) {
                screens
                    .add(fmt::format("retired/{}{}", game.name, moment.name),
                         [&game, &moment](Driver& driver) {
                             playGame(driver, game, moment.taps, moment.opening);
                         })
                    .onMachine(game.levelKey)
                    .shotAfter(moment.settle);
            }
        }
    }
    screens.add("retired/vampire-items", [](Driver& driver) { showVampireItems(driver, false); });
    screens.add("retired/vampire-items/picked", [](Driver& driver) { showVampireItems(driver, true); })
        .shotAfter(1);
}
