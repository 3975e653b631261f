#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/vuvavorovurura/GameModeVuvavorovUrura.h"
#include "themes/vuvavorovurura/VuvavorovUruraModeSwitch.h"
#include "themes/vuvavorovurura/VuvavorovUruraSavedRound.h"
#include "themes/vuvavorovurura/VuvavorovUruraTrade.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

class SymbolSpriteUnit;

/// VuvavorovUrura's screen, a facade over its collaborators: the two game modes that follow the bet, the
/// tall middle reel and its frame (`VuvavorovUruraModeSwitch`), the trade of the waiting free spins for coins
/// (`VuvavorovUruraTrade`) and the round kept across visits (`VuvavorovUruraSavedRound`). The screen itself
/// shows the special line (88), announces the free spins it awards and those added in free spins (89), and
/// doubles every line win in free spins.
class VuvavorovUruraGameLayer : public ThemeScreenWith<GameModeVuvavorovUrura> {
public:
    /// The trade offered in free spins, after spins were added.
    static constexpr auto kTradeOffer = EFFECT_THEME_80;
    /// More free spins than this are worth an offer.
    static constexpr int kSpinsWithoutOffer = 15;
    static constexpr float kFreeSpinsAfterLine = 4;
    static constexpr float kAddedBannerStays = 2.1f;
    static constexpr float kQueueAfterAddedBanner = 2.5f;
    static constexpr int kBannerTag = 10005;
    /// What every line of a round of free spins pays by: the game's final multiplier, from the round's
    /// start to its end.
    static constexpr int kFreeSpinLineMultiplier = 2;

    VuvavorovUruraGameLayer();
    /// Its effects, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    /// The arrival at the machine; a screen that another scene uncovers only listens again.
    void onEnter() override;
    /// Leaving the machine ends the tall mode.
    void onCleanup() override;
    void reelStopEffect(int reel) override;
    void showGameAnima() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    /// Only while the reels rest.
    bool betIsCanChange(BarButton button) override;
    void setBetChangeData() override { m_modeSwitch.setBetChangeData(); }
    void showFreeSpinLayer() override;
    /// The measuring tools: the spins of a special line start or join the round, and the player keeps them.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;

    // ---- What the popups answer.

    void setChooseGameMode(int mode) { m_modeSwitch.setChooseGameMode(mode); }
    void setChooseGameRewardMode(int mode, std::int64_t coin) { m_trade.setChooseGameRewardMode(mode, coin); }

    // ---- For the collaborators.

    /// Starts the awarded free spins, or offers the trade for 16 or more.
    void showFreeSpinView();
    /// Clears the special line's copies and shows the symbols under them again.
    void displaySpecLineActionEnd();
    void playBgMusic();
    /// The trade and mode buttons' holders.
    engine::Node* chooseMenuNode() const { return m_chooseMenuNode; }
    engine::Menu* modeMenu() const { return m_modeMenu; }
    engine::Sprite* modePicture() const { return m_modeChoose; }
    engine::Node* changeFrameHolder() const { return m_changeFrameHolder; }
    bool isButtonLock() const { return m_isButtonLock; }
    void setButtonLock(bool locked) { m_isButtonLock = locked; }
    bool isFirstEnter() const { return m_isFirstEnter; }
    void setFirstEnter(bool first) { m_isFirstEnter = first; }
    /// The spins are added to a running round by the next banner.
    void setAddFreeSpin(bool adding) { m_isAddFreeSpin = adding; }

    VuvavorovUruraModeSwitch& modeSwitch() { return m_modeSwitch; }
    VuvavorovUruraTrade& trade() { return m_trade; }
    VuvavorovUruraSavedRound& savedRound() { return m_savedRound; }

private:
    static void endRound(GameMainLayer& screen);
    void buttonClicked(engine::Node* sender);
    void playSpecialLine();
    void playAddedSpins();
    void playTradeOffer();
    /// The special line: copies of its symbols over the window, which go with the next spin.
    void displaySpecLineAction();

    VuvavorovUruraModeSwitch m_modeSwitch{*this};
    VuvavorovUruraTrade m_trade{*this};
    VuvavorovUruraSavedRound m_savedRound{*this};
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_specLineSprites;
    std::vector<MatrixPos> m_specLinePos;
    std::string m_freeSpinLayerName;
    engine::RefPtr<engine::Node> m_changeFrameHolder;
    engine::RefPtr<engine::Node> m_chooseMenuNode;
    engine::RefPtr<engine::Menu> m_chooseMenu;
    engine::RefPtr<engine::Menu> m_modeMenu;
    engine::RefPtr<engine::Sprite> m_modeChoose;
    bool m_isButtonLock = false;
    bool m_isAddFreeSpin = false;
    bool m_isFirstEnter = false;
    bool m_hasEntered = false;
};

using CCbLoaderVuvavorovUruraGameLayer = engine::Loader<VuvavorovUruraGameLayer>;
