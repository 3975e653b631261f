#include "themes/vezuriz/VezurizMachine.h"

// Koi Lanterns's moments for ./dev shots: the lantern cell lit in free spins, its symbol turning wild, the
// wilds of 2 of a wild lantern, and the lantern pick from its curtain to its result.

#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vezuriz/VezurizGameLayer.h"
#include "themes/vezuriz/VezurizReward.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Free spins whose lantern spreads to four more cells.
void enterFreeSpins(Driver& /*game*/) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 0, 1}; });
    constexpr int kFreeSpins = 10;
    moments::awardFreeSpins(kFreeSpins);
}

/// The first free spin lands on the grid, rewritten by the rules, up to the lantern's change.
void freeSpinOnto(Driver& game, const RiggedGrid& grid) {
    enterFreeSpins(game);
    GameMainLayer& screen = *GameMainLayer::Instance();
    game.waitUntil([&] { return screen.getSpinStage() != SPIN_STAGE_IDLE; }, kLongestSpin);
    rigAsDrawn(grid);
    moments::waitForEffect(game, VezurizRules::kChangeWilds, kLongestSpin);
}

void lanternOfSeven(Driver& game) {
    freeSpinOnto(game, {"12734", "56784", "40567", "12356"});
}

void wildLantern(Driver& game) {
    freeSpinOnto(game, {"12W34", "56784", "40567", "12356"});
}

void openPick(Driver& game) {
    spinOntoRigged(game, {"12345", "BBB45", "34567", "45678"});
    game.waitFor<BonusVezurizGame>(kLongestSpin);
}

/// Picks this many lanterns, or until a kind is found: one of each kind in turn, as a player's picks fall, so
/// that the kind table fills row by row.
void pick(Driver& game, int picks) {
    openPick(game);
    game.wait(BonusVezurizGame::kCurtainShield + 0.3f);
    for (int picked = 0; picked < picks; ++picked) {
        const BonusVezurizGame* board = game.find<BonusVezurizGame>();
        if (!board || board->multiplier() != 0 ||
            std::ssize(board->lanterns()) != VezurizBonusRules::kLanterns) {
            break;
        }
        // The board deals its kinds three at a time in the order it keeps its lanterns.
        const int place = picked % VezurizBonusRules::kKinds * VezurizBonusRules::kPerKind +
                          picked / VezurizBonusRules::kKinds;
        game.tap(game.find("touchSp", board->lanterns()[static_cast<std::size_t>(place)]));
        game.wait(BonusVezurizGame::kFlight + 0.3f);
    }
}

void someLanterns(Driver& game) {
    pick(game, 8);
}

void wholePick(Driver& game) {
    pick(game, VezurizBonusRules::kLanterns);
}

} // namespace

void VezurizMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "Vezuriz");
    add("free-spin", enterFreeSpins, 1.5f);
    add("lantern", lanternOfSeven, 0.1f);
    add("wilds", lanternOfSeven, 1.2f);
    add("wilds-of-2", wildLantern, 1.2f);
    add("pick-curtain", openPick, 0.4f);
    add("pick", openPick, 1.6f);
    add("pick-found", someLanterns, 0.5f);
    add("pick-result", wholePick, BonusVezurizGame::kGameOverAfter + BonusVezurizGame::kResultAfter + 1);
}
