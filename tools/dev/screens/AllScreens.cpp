// The features that have screens, in alphabetical order: each has a file in this folder and two lines here.
#include "tools/dev/ScreenTable.h"

void addAppScreens(ScreenTable& screens);
void addDevToolScreens(ScreenTable& screens);
void addBonusScreens(ScreenTable& screens);
void addEngineScreens(ScreenTable& screens);
void addFreeSpinScreens(ScreenTable& screens);
void addMachineScreens(ScreenTable& screens);
void addNetScreens(ScreenTable& screens);
void addSetPieceScreens(ScreenTable& screens);
void addSnakeLadderScreens(ScreenTable& screens);
void addStoreScreens(ScreenTable& screens);
void addWinScreens(ScreenTable& screens);

ScreenTable ScreenTable::all() {
    ScreenTable screens;
    addAppScreens(screens);
    addDevToolScreens(screens);
    addBonusScreens(screens);
    addEngineScreens(screens);
    addFreeSpinScreens(screens);
    addMachineScreens(screens);
    addNetScreens(screens);
    addSetPieceScreens(screens);
    addSnakeLadderScreens(screens);
    addStoreScreens(screens);
    addWinScreens(screens);
    return screens;
}
