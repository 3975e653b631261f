// The moments of the bonus games that no spin opens, past their opening: `retired/NAME` in RetiredScreens.cpp
// shows each as it opens.

#include "themes/retired/RetiredFamily.h"

#include "app/RetiredMachines.h"
#include "bonus/pick/BombItem.h"
#include "bonus/pick/BonusNewYearGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "themes/rivavavo/BonusRivavAvoGame.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"

namespace {

// A name that no retired bonus game carries opens nothing and only lets the driver take one step;
// callers get no sign of it and go on to look for items.
void open(Driver& driver, std::string_view name) {
    const auto games = retiredBonusGames();
    if (const auto row = std::ranges::find(games, name, &RetiredBonusGame::name); row != games.end()) {
        moments::openBonusGame(driver, row->scene());
    } else {
        driver.step();
    }
}

/// Opens the game, then the first closed item of each of `wanted` in turn (what `kindOf` tells of an item),
/// `between` seconds of game time apart.
template <class Item>
void pick(Driver& driver, std::string_view name, float ready, const std::vector<int>& wanted, float between,
          int (Item::*kindOf)() const) {
    open(driver, name);
    driver.wait(ready);
    for (const int kind : wanted) {
        // The items are looked up anew for each wanted kind, and `canTurn` passes over those
        // already open, so a kind listed twice takes two items: {250, kBomb, 280, kBomb} opens two
        // bombs. A kind that no closed item shows gets no tap, only the wait.
        for (Item* item : driver.findAll<Item>()) {
            if (item->canTurn() && (item->*kindOf)() == kind) {
                driver.tap(item->touchArea());
                // Without this, all closed items of the kind would be tapped at once.
                break;
            }
        }
        // Runs after the last pick too, so a shot's delay counts from `between` seconds after the
        // final tap.
        driver.wait(between);
    }
}

// The score by which eggs and salutes tell a bomb; in the lists for `pickPots` a 0 is a symbol
// type instead.
constexpr int kBomb = 0;

void pickEggs(Driver& driver, const std::vector<int>& values, float between) {
    pick<BombItem>(driver, "zezi-eggs", 1, values, between, &BombItem::getUpdateScore);
}

void pickSalutes(Driver& driver, const std::vector<int>& values, float between) {
    pick<NewYearSalute>(driver, "newyear-salutes", 0.6f, values, between, &NewYearSalute::getUpdateScore);
}

void pickPots(Driver& driver, const std::vector<int>& kinds) {
    pick<RivavAvoReward>(driver, "rivavavo-pots", 0.5f, kinds, 2, &RivavAvoReward::getSymbolType);
}

/// The ladder takes touches itself: coins of its first row, from the first.
void climbLadder(Driver& driver, int picks) {
    open(driver, "mermaid-ladder");
    driver.wait(0.5f);
    for (int picked = 0; picked < picks; ++picked) {
        // Searched again for each pick, and held in a named vector because the iterator found
        // below points into it.
        std::vector<LadderPickNode*> row = driver.findAll<LadderPickNode>();
        // Both bounds are excluded, so nodes with the value `kNext` or a jackpot's value from
        // `kFirstJackpot` up are passed over.
        const auto coin = std::ranges::find_if(
            row, [](int value) { return value > ladder::kNext && value < ladder::kFirstJackpot; },
            &LadderPickNode::value);
        if (coin == row.end()) {
            return;
        }
        driver.tap(*coin);
        driver.wait(2);
    }
}

} // namespace

void RetiredFamily::addBonusDevScreens(ScreenTable& screens) {
    screens.add("retired/mermaid-ladder/picked", [](Driver& game) { climbLadder(game, 2); })
        .onMachine("Mermaid")
        .shotAfter(0.2f);
    screens.add("retired/zezi-eggs/picked",
                [](Driver& game) {
                    pickEggs(game, {150, 300, 200}, 1);
                })
        .onMachine("Zezi")
        .shotAfter(0.2f);
    screens.add("retired/zezi-eggs/bombs",
                [](Driver& game) {
                    pickEggs(game, {250, kBomb, 280, kBomb}, 1);
                })
        .onMachine("Zezi")
        .shotAfter(0.2f);
    screens.add("retired/newyear-salutes/fireworks", [](Driver& game) { pickSalutes(game, {120}, 2.2f); })
        .onMachine("NewYear")
        .shotAfter(0.1f);
    screens
        .add("retired/newyear-salutes/revealed",
             [](Driver& game) {
                 pickSalutes(game, {100, kBomb}, 2.3f);
             })
        .onMachine("NewYear")
        .shotAfter(1);
    screens.add("retired/rivavavo-pots/picked",
                [](Driver& game) {
                    // Four different kinds, so no two picked pots match.
                    pickPots(game, {0, 3, 1, 4});
                })
        .onMachine("RivavAvo")
        .shotAfter(0.1f);
    screens.add("retired/rivavavo-pots/won",
                [](Driver& game) {
                    // The third pot of kind 2 comes last, so the shot falls 2 + 2.6 = 4.6 seconds
                    // after the tap that completes the three.
                    pickPots(game, {2, 0, 2, 4, 2});
                })
        .onMachine("RivavAvo")
        .shotAfter(2.6f);
}
