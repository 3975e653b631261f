#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lobby/VipLevelUpTip.h"
#include "machine/MachineServices.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "outcome/GameMode.h"
#include "rewards/Privileges.h"
#include "state/UserDataCenter.h"
#include "store/BuyTip.h"
#include "tests/support/MachineTest.h"

#include <algorithm>
#include <functional>
#include <vector>

/// A machine whose spins start by themselves.
class FeatureTest : public MachineTest {
public:
    /// Three scatters along the second row from the bottom, and no line that pays, on every row of the
    /// machine in play.
    static Grid scatterGrid() { return fittedToMachine({"01234", "SSS34", "01234"}); }
    static std::int64_t lastWin() { return std::stoll(machine::gameState().getLastWin()); }
    static std::int64_t unpaidWin() { return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(); }
    static bool reelsTurn() { return screen().getSpinStage() != SPIN_STAGE_IDLE; }
    /// What the lines of the grid that the reels show pay, priced afresh: the pay of a spin whose rules
    /// rewrote its grid.
    static std::int64_t shownGridWin() {
        machine::lineLogic().repetCalcLineInfo();
        std::int64_t win = 0;
        for (const LineInfoTag& line : machine::lineLogic().getSpinValidLineInfo()) {
            win += screen().settlement().priceLine(line);
        }
        return win;
    }

    /// Waits for the next spin to start, decides it, and waits for its reels to stop.
    bool playNextSpin(const Grid& grid) {
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        rig(grid);
        return waitUntil([] { return !reelsTurn(); });
    }

    /// A result of a win that offers the wheel shows MULTIPLY on the left and COLLECT on the right, as every
    /// such result does.
    bool offersMultiplyLeftOfCollect() const {
        const engine::Label* multiply = findLabel("MULTIPLY");
        const engine::Label* collect = findLabel("COLLECT");
        return multiply && collect && multiply->worldPosition().x < collect->worldPosition().x;
    }

    /// Takes the celebration of a big win off the screen; false when none stands.
    bool collectBigWin() {
        if (!find<BigAndMegaLayer>()) {
            return false;
        }
        tap(engine::screenCenter() + engine::Vec2{0, 200});
        wait(1);
        (void)tapLabel("COLLECT");
        wait(1);
        return true;
    }
    /// Waits for the next spin's reels to turn, taking big wins off the screen on the way.
    bool waitForNextSpin() {
        constexpr int kCelebrations = 6;
        for (int tries = 0; tries < kCelebrations; ++tries) {
            if (waitUntil(reelsTurn, 8)) {
                return true;
            }
            collectBigWin();
        }
        return false;
    }
    /// Waits for the round's result, taking big wins off the screen on the way.
    template <class Result>
    Result* waitForResult() {
        constexpr int kCelebrations = 6;
        for (int tries = 0; tries < kCelebrations; ++tries) {
            if (Result* result = waitForPopup<Result>(8)) {
                return result;
            }
            collectBigWin();
        }
        return nullptr;
    }

    bool playSpins(std::initializer_list<Grid> spins) {
        return std::ranges::all_of(spins, [this](const Grid& grid) { return playNextSpin(grid); });
    }
    /// Counts the daily free-spin and big-win tasks done, so that their rewards and tips stay out of a test
    /// that counts coins.
    void finishDailyWinTasks() {
        for (const char* task : {"task_free_spin", "task_big_win"}) {
            EventHooks::countDailyTask(task);
            screen().events().offerTaskTip();
            wait(3);
        }
    }
    /// Waits for `done`, collecting the celebrations of big and mega wins on the way.
    bool waitPastBigWins(const std::function<bool()>& done, float seconds = 30) {
        return waitUntil(
            [&] {
                if (find<BigAndMegaLayer>() && shows("COLLECT")) {
                    tapLabel("COLLECT");
                }
                return done();
            },
            seconds);
    }
    /// Waits for `done`, tapping every "COLLECT" that stands on the way: a big win's, a round's result.
    bool waitCollecting(const std::function<bool()>& done, float seconds = 60) {
        return waitUntil(
            [&] {
                if (shows("COLLECT")) {
                    tapLabel("COLLECT");
                }
                return done();
            },
            seconds);
    }
    /// The same for the spin's gates.
    bool idlePastBigWins(float seconds = 30) {
        return waitPastBigWins(
            [] { return GameMainLayer::Instance() && screen().spinState().areGatesOpen(); }, seconds);
    }
    /// Writes the grid over the one drawn for the spin whose reels have just started, and has the machine's
    /// rules rewrite it as they would a drawn one.
    static void rigRewritten(const Grid& grid) {
        rig(grid);
        screen().getGameMode()->operatNextSpinInfo();
        screen().gameModeOne()->drawReel();
    }
    /// Waits for the next spin to start, rigs it so, and waits for its reels to stop.
    bool playRewritten(const Grid& grid) {
        if (!waitPastBigWins(reelsTurn)) {
            return false;
        }
        rigRewritten(grid);
        return waitUntil([] { return !reelsTurn(); });
    }
    /// The reels that the result grid shows all wild, left to right.
    static std::vector<int> wildReels() {
        std::vector<int> reels;
        for (int reel = 0; reel < grid::reels(); ++reel) {
            const auto cells = grid::ofReel(reel);
            if (std::ranges::all_of(cells,
                                    [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_WILD; })) {
                reels.push_back(reel);
            }
        }
        return reels;
    }
    /// Takes the round's result.
    bool collect() { return tapMember("item_collect") && waitUntilIdle(); }
    /// Buys, from the round's result, the right to play the round again.
    bool buyRepeatTime(bool paid = true) {
        if (!tapMember("remenu") || !waitForPopup<RespinBuyLayer>() || !tapMember("menu_btn", 2)) {
            return false;
        }
        wait(1);
        platform.finishPurchase(paid);
        if (paid && !(waitForPopup<BuyTip>() && tapLabel("COLLECT"))) {
            return false;
        }
        // The purchase's VIP points raise the VIP level.
        if (paid && waitForPopup<VipLevelUpTip>(2) && !tapLabel("GREAT!")) {
            return false;
        }
        wait(1);
        return !find<RespinBuyLayer>() && !find<BuyTip>();
    }

    /// From a big or mega win's celebration, takes the multiplier wheel with a use granted for it, and spins
    /// it to the segment that pays 2.5 times the win.
    bool multiplyTheWin() {
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        if (!tapLabel("MULTIPLY") || !waitForPopup<BigWinEnhance>()) {
            return false;
        }
        scriptDraws({30});
        if (!tapLabel("SPIN")) {
            return false;
        }
        wait(12);
        return true;
    }

    /// As if a spin had won them.
    static void awardFreeSpins(int spins) {
        machine::lineLogic().setCurrFreeSpinTimes(spins);
        machine::gameState().freeSpin.isInFreeSpin = true;
        playEffects({EFFECT_FREE_SPIN});
    }

    /// Waits for a popup, and for its opening.
    template <class T>
    T* waitForPopup(float seconds = 30) {
        if (waitFor<T>(seconds)) {
            wait(1);
        }
        return find<T>();
    }

    template <class T>
    static T* showOnRoot(T* layer) {
        machine::rootLayer().addChild(layer);
        return layer;
    }
};
