// The features that have screens, in alphabetical order: each has a file in this folder and two lines here.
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
void addGhostScreens(ScreenTable& screens);
void addLinkScreens(ScreenTable& screens);
void addOrchardScreens(ScreenTable& screens);
void addPickBoardScreens(ScreenTable& screens);
void addQuestScreens(ScreenTable& screens);
void addRapidScreens(ScreenTable& screens);
void addReelScreens(ScreenTable& screens);
void addSetPieceScreens(ScreenTable& screens);
void addSnakeLadderScreens(ScreenTable& screens);
void addRewardScreens(ScreenTable& screens);
void addRivavAvoScreens(ScreenTable& screens);
void addSocialScreens(ScreenTable& screens);
void addMiniGameScreens(ScreenTable& screens);
void addStoreScreens(ScreenTable& screens);
void addTournamentScreens(ScreenTable& screens);
void addVipScreens(ScreenTable& screens);
void addVovaroScreens(ScreenTable& screens);
void addZozoVoreScreens(ScreenTable& screens);
void addVuzidScreens(ScreenTable& screens);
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
    addGhostScreens(screens);
    addLinkScreens(screens);
    addOrchardScreens(screens);
    addPickBoardScreens(screens);
    addQuestScreens(screens);
    addRapidScreens(screens);
    addReelScreens(screens);
    addSetPieceScreens(screens);
    addSnakeLadderScreens(screens);
    addRewardScreens(screens);
    addRivavAvoScreens(screens);
    addSocialScreens(screens);
    addMiniGameScreens(screens);
    addStoreScreens(screens);
    addTournamentScreens(screens);
    addVipScreens(screens);
    addVovaroScreens(screens);
    addZozoVoreScreens(screens);
    addVuzidScreens(screens);
    addWinScreens(screens);
    return screens;
}
