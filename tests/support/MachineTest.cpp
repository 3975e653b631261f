/*
 * Drives the game on a machine's screen for tests: it opens the machine, starts spins, replaces
 * their results and reads the balance back. Most helpers go through the services in `machine` and
 * the one GameMainLayer, so `openMachine` must have succeeded before they are used. A usual test
 * calls `startSpin` with a grid, then `waitUntilIdle`, and compares the coins with what the grid
 * should pay.
 */
#include "tests/support/MachineTest.h"

#include "dialogs/CoverLayer.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/driver/SavedDatabase.h"

#include <algorithm>
#include <cctype>

using namespace machine;

bool MachineTest::openMachine(const std::string& levelKey) {
    if (!startMachine(levelKey) || !GameMainLayer::Instance()) {
        return false;
    }
    CoverLayer::markGuideFinished();
    rootLayer().removeChildByTag(RootTag::kGuideCover);
    return waitUntil([] { return !engine::director().isChangingScene(); });
}

GameMainLayer& MachineTest::screen() {
    return *GameMainLayer::Instance();
}

MachineTest::Grid MachineTest::fittedToMachine(Grid grid) {
    // The `::` picks the free function; without it the method would call itself.
    return ::fittedToMachine(std::move(grid));
}

std::int64_t MachineTest::coins() {
    return std::stoll(gameState().getTotalCoinNum());
}

void MachineTest::setCoins(std::int64_t amount) {
    // The whole balance is taken off first, so that adding `amount` leaves exactly that. The text
    // is copied because the call changes the balance it was read from.
    gameState().subTotalCoinNum(std::string(gameState().getTotalCoinNum()));
    gameState().addTotalCoinNum(amount);
}

std::int64_t MachineTest::savedCoins() {
    std::string saved;
    if (isRunning()) {
        settle();
        saved = UserDataCenter::getData("coinNum");
    } else {
        saved = SavedDatabase(profile()).userValue("coinNum").value_or("");
    }
    // A sign, a letter or an empty text fails the test here and gives -1, before `stoll` could
    // throw on it.
    if (saved.empty() ||
        !std::ranges::all_of(saved, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        ADD_FAILURE() << "the database holds no balance but \"" << saved << '"';
        return -1;
    }
    return std::stoll(saved);
}

std::int64_t MachineTest::totalBet() {
    return gameState().getTotalBetNum();
}

int MachineTest::smallWinLines() {
    return static_cast<int>(std::ranges::count_if(lineLogic().getLineType(), [](const LineTypeTag& line) {
        // Rows count from 0 at the bottom, so 1 is the row where `smallWinGrid` has its three
        // lowest symbols.
        return line.rowOnReel[0] == 1 && line.rowOnReel[1] == 1 && line.rowOnReel[2] == 1;
    }));
}

std::int64_t MachineTest::smallWin() {
    return smallWinLines() * gameState().getSymbolWinRate(SYMBOL_SCORE_1, 3) * gameState().getLineBetNum();
}

void MachineTest::pressSpin() {
    tapMember("spin_button");
}

void MachineTest::holdSpin() {
    constexpr float kJustLongEnough = 1.05f;
    hold(find("spin_button")->worldPosition(), kJustLongEnough);
}

void MachineTest::drawNoScatters() {
    ::drawNoScatters();
}

std::int64_t MachineTest::levelRewardsSince(int level) {
    std::int64_t rewards = 0;
    // The current level is not yet passed and is left out: from 3 to 5, the rewards of 3 and 4 are
    // added.
    for (int passed = level; passed < machine::gameState().getCurrLevelIdx(); ++passed) {
        rewards += machine::reelConfig().getPassLevelHaveRewrad(passed);
    }
    return rewards;
}

void MachineTest::drawNoBonus() {
    ::drawNoBonus();
}

void MachineTest::rig(const Grid& grid) {
    rigSpin(grid);
}

void MachineTest::startSpin(const Grid& grid) {
    // The press comes first, because `rig` replaces the result of a spin that has already started.
    pressSpin();
    rig(grid);
}

bool MachineTest::waitUntilIdle(float seconds) {
    return waitUntil([] { return GameMainLayer::Instance() && screen().spinState().areGatesOpen(); },
                     seconds);
}

void MachineTest::playEffects(std::initializer_list<SymbolLinkTypeTag> effects) {
    for (SymbolLinkTypeTag effect : effects) {
        lineLogic().addNewEffectToCurrSpinEffect(effect);
    }
    screen().spinState().m_bEffectCallBackOver = false;
    screen().showNewAllEffect();
}

engine::Node* MachineTest::topmost(const std::string& member, int count) const {
    engine::Node* top = find(member + "0");
    for (int index = 1; index < count; ++index) {
        engine::Node* node = find(member + std::to_string(index));
        // On equal heights the lower index stays. Every member up to `count` must exist.
        top = node->worldPosition().y > top->worldPosition().y ? node : top;
    }
    return top;
}
