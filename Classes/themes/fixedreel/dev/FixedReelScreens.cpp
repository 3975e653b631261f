/*
 * Registers the developer screens of six machines. A screen joins a name, a function that brings
 * the game into a state, the machine's key and the seconds to wait before the shot. The function
 * only sets things going; the wait picks the moment, so several names share one function and
 * differ in their seconds. A change to the pace of an animation may therefore call for new seconds
 * here.
 */
#include "themes/fixedreel/FixedReelFamily.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

// Each string is a row and each character a reel: the middle row starts with 888, three alike from
// the first reel on.
void winLine(Driver& game) {
    spinOntoDrawn(game, {"01234", "88834", "01234"});
}

void throwCoins(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    spinOntoDrawn(game, {"01234", "5B678", "01234"});
}

// Four rows here, not three. The 0 that begins every string fills the first reel from end to end,
// and the first string carries it on to the third reel.
void tallStacks(Driver& game) {
    spinOntoDrawn(game, {"00034", "05678", "03456", "06781"});
}

/// A round of free spins in which every spin throws three wilds.
void playFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 1};
    });
    // The count and the flag are set before the screen is told to begin the round, so that it
    // finds both in place.
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

} // namespace

void FixedReelFamily::addDevScreens(ScreenTable& screens) {
    // The first entry spells out `std::pair`, which fixes the type of the list; further machines
    // can be added in bare braces.
    for (const auto& machine : {std::pair{"ravo", "Ravo"}, {"zivudo", "ZivUdo"}}) {
        const char* folder = machine.first;
        const char* key = machine.second;
        // `open` is a plain function pointer, so a lambda passed for it must capture nothing. With
        // folder "ravo", the name "win" becomes "ravo/win".
        const auto add = [&screens, folder, key](const std::string& name, void (*open)(Driver&),
                                                 float seconds) {
            screens.add(std::string(folder) + "/" + name, open).onMachine(key).shotAfter(seconds);
        };
        add(
            "rest", [](Driver& /*game*/) {}, 1);
        add("win", winLine, 4);
        add("free-spin", playFreeSpins, 4.5f);
        add("throw", playFreeSpins, 6.6f);
        add("landed", playFreeSpins, 8.2f);
    }
    const auto add = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("zivevozo/" + name, open).onMachine("Zivevozo").shotAfter(seconds);
    };
    add(
        "rest", [](Driver& /*game*/) {}, 1);
    add("win", winLine, 4);
    add("coins", throwCoins, 4.2f);
    add("coins-landed", throwCoins, 7.5f);
    add("free-spin", playFreeSpins, 5);
    const auto addQueen = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("nilequeennew/" + name, open).onMachine("NilequeenNew").shotAfter(seconds);
    };
    addQueen(
        "rest", [](Driver& /*game*/) {}, 1);
    addQueen("win", winLine, 4);
    addQueen("bonus-wilds", throwCoins, 4.5f);
    addQueen("free-spin", playFreeSpins, 5.5f);
    addQueen("stones", playFreeSpins, 7.5f);
    for (const auto& machine : {std::pair{"nilequeenplus", "NilequeenPlus"}, {"dragonfist", "Dragonfist"}}) {
        const char* folder = machine.first;
        const char* key = machine.second;
        const auto addOne = [&screens, folder, key](const std::string& name, void (*open)(Driver&),
                                                    float seconds) {
            screens.add(std::string(folder) + "/" + name, open).onMachine(key).shotAfter(seconds);
        };
        addOne(
            "rest", [](Driver& /*game*/) {}, 1);
        addOne("win", winLine, 4);
        addOne("free-spin", playFreeSpins, 4.4f);
        addOne("free-spin-later", playFreeSpins, 5.2f);
    }
    screens.add("dragonfist/stacks", tallStacks).onMachine("Dragonfist").shotAfter(4);
}
