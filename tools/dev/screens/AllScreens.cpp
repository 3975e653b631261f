// The features that have screens: each has a file in this folder and two lines here. A themed machine's stand
// in its folder (themes/<key>/dev/), from its family's helpers (themes/<family>/dev/), and come with its
// entry (app/MachineTable.h); the bonus games that no spin opens come with theirs
// (themes/retired/RetiredFamily.h).
#include "app/MachineTable.h"
#include "themes/retired/RetiredFamily.h"
#include "tools/dev/ScreenTable.h"

void addAppScreens(ScreenTable& screens);
void addBonusScreens(ScreenTable& screens);
void addCollectScreens(ScreenTable& screens);
void addDevToolScreens(ScreenTable& screens);
void addEngineScreens(ScreenTable& screens);
void addFreeSpinScreens(ScreenTable& screens);
void addJackpotScreens(ScreenTable& screens);
void addLobbyScreens(ScreenTable& screens);
void addMachineScreens(ScreenTable& screens);
void addNetScreens(ScreenTable& screens);
void addQuestScreens(ScreenTable& screens);
void addReelScreens(ScreenTable& screens);
void addSetPieceScreens(ScreenTable& screens);
void addSnakeLadderScreens(ScreenTable& screens);
void addRewardScreens(ScreenTable& screens);
void addSocialScreens(ScreenTable& screens);
void addMiniGameScreens(ScreenTable& screens);
void addStoreScreens(ScreenTable& screens);
void addTournamentScreens(ScreenTable& screens);
void addVipScreens(ScreenTable& screens);
void addWinScreens(ScreenTable& screens);

ScreenTable ScreenTable::all() {
    ScreenTable screens;
    addAppScreens(screens);
    addBonusScreens(screens);
    addCollectScreens(screens);
    addDevToolScreens(screens);
    addEngineScreens(screens);
    addFreeSpinScreens(screens);
    addJackpotScreens(screens);
    addLobbyScreens(screens);
    addMachineScreens(screens);
    addNetScreens(screens);
    addQuestScreens(screens);
    addReelScreens(screens);
    addSetPieceScreens(screens);
    addSnakeLadderScreens(screens);
    addRewardScreens(screens);
    addSocialScreens(screens);
    addMiniGameScreens(screens);
    addStoreScreens(screens);
    addTournamentScreens(screens);
    addVipScreens(screens);
    addWinScreens(screens);
    RetiredFamily::addDevScreens(screens);
    const auto addMachine = [&screens]<class Machine>(std::type_identity<Machine>) {
        if constexpr (requires { Machine::addDevScreens(screens); }) {
            Machine::addDevScreens(screens);
        }
    };
    MachineTable::Live::forEach(addMachine);
    MachineTable::Retired::forEach(addMachine);
    return screens;
}
