#pragma once

#include "machine/screen/ScreenPart.h"
#include "state/GameEnums.h"

#include <string>
#include <vector>

/// Leaving the machine: asks when something is at stake, then saves, reports the visit, clears the machine's
/// state and goes back to where the player came from. It happens once.
class MachineExit : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The home button: asks about a tournament prize, then goes on as `backMainLayer`.
    void checkGameLayerData();
    /// Asks about collected bonus items, then leaves.
    void backMainLayer();
    void leaveLayerNote();
    void closeBonusCollectLeaveLayer();
    /// Asks whether to give up a machine that can be played only once.
    void checkCurrGameIsOneTimesPassLevel();
    /// Leaves without asking.
    void clickBackHomeButton();
    /// Saves and clears the machine for a move to another room of its tournament. False, with nothing saved,
    /// when the player's record is beyond use.
    bool leaveRoomCleanData();
    /// Lets go of the files of the machine that was left, once its screen has gone: until then the screen
    /// goes on for the rest of its frame and may still draw a symbol.
    void releaseLeftMachineFiles();

private:
    bool saveUserRecord(const std::string& position);
    void clearMachineState(TAG_SCREEN_TYPE next);
    void reportVisit();

    std::vector<std::string> m_leftLevelPaths;
};
