#pragma once

#include "engine/core/RefPtr.h"

namespace engine {
class Node;
}

class VuvavorovUruraGameLayer;

/// VuvavorovUrura's two game modes, tied to the bet: below bet step 5 every reel shows three rows on 30
/// lines; from step 5 on the middle reel grows to six rows, the machine plays its "_ChangeReel" level table
/// and all 60 lines. The change frame shows and hides the tall reel; the mode popup, at entry and from the
/// mode button, sets the bet to the mode chosen.
class VuvavorovUruraModeSwitch {
public:
    static constexpr int kFirstTallBet = 5;
    static constexpr int kChooseTall = 1;
    static constexpr int kChooseNormal = 2;
    static constexpr float kMusicAfterChoice = 0.5f;

    explicit VuvavorovUruraModeSwitch(VuvavorovUruraGameLayer& screen) : m_screen(screen) {}

    /// Reads the change frame into its holder and shows it at rest.
    void loadChangeFrame();
    void removeChangeFrame();
    /// Opens the mode popup over the machine.
    void openModePopup();
    void setChooseGameMode(int mode) { m_chooseGameMode = mode; }
    int chooseGameMode() const { return m_chooseGameMode; }
    /// The mode popup has closed: the bet follows the mode chosen.
    void chooseGameModeCallBack();
    /// A bet change that crosses from step 4 to 5, or back, switches the mode.
    void setBetChangeData();
    /// The change frame's "appear" (to the tall mode) or "disappear"; the reels follow at once.
    void betchangeAnima(bool appear);
    /// Reads the level table of the mode and rebuilds the reels for it.
    void updateReelData();
    /// Stops the win lines and the symbols' animations, before the reels change.
    void stopAllSymbolAnimaAndLine();
    /// The mode button's picture of the current mode.
    void showModePicture();
    static bool isTall();

private:
    VuvavorovUruraGameLayer& m_screen;
    engine::RefPtr<engine::Node> m_changeFrameNode;
    int m_chooseGameMode = -1;
};
