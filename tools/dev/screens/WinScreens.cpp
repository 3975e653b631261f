/*
 * Registers the moments that follow a win, and the pay tables, as screens opened on a running
 * machine. The helpers put the stored settings and the win into the game's state where the effect
 * needs them, then start the effect through the machine's main layer or root layer. Since they
 * look the machine up when they run, one helper serves the sample machine and those of the other
 * families alike; only the `onMachine` of the registration differs.
 */
#include "app/SampleMachines.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "machine/wins/PayTableLayer.h"
#include "machine/wins/StarLight.h"
#include "machine/wins/WinCelebrations.h"
#include "rewards/Privileges.h"
#include "tools/dev/ScreenTable.h"

using namespace machine;

namespace {

constexpr const char* kMachine = SampleMachines::kShipped;
constexpr std::int64_t kWin = 12'450'000;
// Holds for the sample machine only; the catalogue loop below asks for the page count by key.
constexpr int kPayTablePages = 5;

// Takes a pointer to a member function, so that the celebrations share one set-up. The win must be
// in the game state before the call, as the effect is given no amount.
void celebrate(void (WinCelebrations::*effect)()) {
    settings().setInt(Privileges::kMultiplierWheelsKey, 2);
    gameState().setBigOrMegaWinNum(kWin);
    (GameMainLayer::Instance()->celebrations().*effect)();
}

void openWheel(Driver&) {
    settings().setInt(Privileges::kMultiplierWheelsKey, 2);
    BigWinEnhance::open(&rootLayer(), GameMainLayer::Instance(), NODE_ROULETTE_TYPE::BigWin, kWin);
}

// Leaves the multiplier wheels setting as it finds it, where `openWheel` sets it to 2, and goes
// one step further by pressing SPIN.
void openWheelOffer(Driver& game) {
    BigWinEnhance::open(&rootLayer(), GameMainLayer::Instance(), NODE_ROULETTE_TYPE::BigWin, kWin);
    game.wait(1);
    game.tapLabel("SPIN");
}

// `page` counts from 0 and equals the number of taps on "next": 0 stays on the first page, 2 turns
// twice to the third.
void openPayTable(Driver& game, int page) {
    PayTableLayer::open(&rootLayer(), themeName());
    game.wait(1);
    for (int turn = 0; turn < page; ++turn) {
        game.tapMember("next");
    }
}

// The star info is stored under kMachine, so this belongs on that machine. The light joins its
// node before the tap, because its world position depends on its parents.
void showStars(Driver& game) {
    gameState().updateStarLevelInfo(kMachine, kWin);
    StarLight* light = StarLight::create(GameMainLayer::Instance());
    GameMainLayer::Instance()->nodes().m_nodeStarlight->addChild(light);
    light->updateStarLight();
    game.tap(light->worldPosition());
}

} // namespace

void addWinScreens(ScreenTable& screens) {
    // The return type is spelled out because a plain lambda would return a copy of the Screen, and
    // a `shotAfter` chained to it would not reach the one in the table.
    const auto add = [&screens](const std::string& name, std::function<void(Driver&)> open) -> Screen& {
        return screens.add("wins/" + name, std::move(open)).onMachine(kMachine);
    };
    add("shower", [](Driver&) { ParticleCoin3DLayer::showOnMachine(); }).shotAfter(1.1f);
    add("five-of-a-kind", [](Driver&) { celebrate(&WinCelebrations::playFiveOfKindEffect); }).shotAfter(1);
    add("big", [](Driver&) { celebrate(&WinCelebrations::playBigWinEffect); }).shotAfter(3);
    add("mega", [](Driver&) { celebrate(&WinCelebrations::playMegaWinEffect); }).shotAfter(3);
    // The same celebrations on a machine of each family, each in its family's own.
    for (std::size_t family = 0; family < SampleMachines::kOneOfEachFamily.size(); ++family) {
        // Goes to `screens` directly, since `add` would bind the screen to kMachine. Names count
        // from 1, so family 0 is "wins/mega-of-family-1".
        screens
            .add(fmt::format("wins/mega-of-family-{}", family + 1),
                 [](Driver&) { celebrate(&WinCelebrations::playMegaWinEffect); })
            .onMachine(SampleMachines::kOneOfEachFamily[family])
            .shotAfter(3);
        screens
            .add(fmt::format("wins/big-of-family-{}", family + 1),
                 [](Driver&) { celebrate(&WinCelebrations::playBigWinEffect); })
            .onMachine(SampleMachines::kOneOfEachFamily[family])
            .shotAfter(3);
    }
    add("wheel", openWheel);
    add("wheel-offer", openWheelOffer);
    // The wheel and its offer after a big win on a machine of each family, each in its own face.
    for (std::size_t family = 0; family < SampleMachines::kOneOfEachFamily.size(); ++family) {
        screens.add(fmt::format("wins/wheel-of-family-{}", family + 1), openWheel)
            .onMachine(SampleMachines::kOneOfEachFamily[family]);
        screens.add(fmt::format("wins/wheel-offer-of-family-{}", family + 1), openWheelOffer)
            .onMachine(SampleMachines::kOneOfEachFamily[family]);
    }
    for (int page = 0; page < kPayTablePages; ++page) {
        // `page` is captured by value, as the loop has moved on when the screen opens.
        add(fmt::format("pay-table-{}", page + 1), [page](Driver& game) { openPayTable(game, page); });
    }
    // Every machine's own pages, as many as its popup binds: "pay-table/KEY/" gives them all.
    for (const std::string& key : catalogueKeys()) {
        // A key with two pages gives "/1" and "/2"; one with none adds no screen.
        for (int page = 0; page < payTablePages(key); ++page) {
            screens
                .add(fmt::format("pay-table/{}/{}", key, page + 1),
                     [page](Driver& game) { openPayTable(game, page); })
                .onMachine(key);
        }
    }
    add("stars", showStars);
}
