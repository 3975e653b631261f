#pragma once

#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/dodozader/GameModeDodozadER.h"

#include <array>
#include <map>

class SymbolSpriteUnit;

/// DodozadER's screen. Five or more special scatters in a chain from the first reel show their trigger (66),
/// their wild-tagged ones turn into wilds that stand for the whole round, and the round's banner enters free
/// spins; each free spin lays those wilds again (67). Outside free spins every special bonus flies to the
/// collect path above the reels and moves the figure on by a step (69); when the path holds 200 steps the
/// figure walks into the castle and the multiplier pick (`BonusGameDodozadER`) covers the machine, which goes
/// on with its effects when it comes back.
class DodozadERGameLayer : public ThemeScreenWith<GameModeDodozadER> {
public:
    static constexpr float kTriggerShow = 6.5f;
    static constexpr float kBannerAfter = 7.5f;
    static constexpr float kRoundAfter = 2.5f;
    static constexpr float kFreeSpinShown = 1;
    static constexpr float kCollectAfter = 0.5f;
    static constexpr float kFlyAfter = 0.5f;
    static constexpr float kFlight = 0.5f;
    static constexpr float kWalkAfter = 0.8f;
    /// The figure's step on the bar for each special bonus, and the x at which the path ends.
    static constexpr float kStep = 3.29f;
    static constexpr float kPathEnd = 309;
    static constexpr float kShortWalk = 0.66f;
    static constexpr float kLongWalk = 1.32f;
    static constexpr int kLongWalkFrom = 6;
    static constexpr float kCastleWait = 0.7f;
    static constexpr float kBonusAfter = 4;
    static constexpr float kLandingFlash = 1;
    static constexpr float kQuestCountAfter = 0.5f;
    static constexpr int kBannerTag = 10005;

    /// Its effects 66, 67, 69 and 88, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    void reelStopEffect(int reel) override;
    void showGameAnima() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;
    void setBetChangeData() override;
    void showFreeSpinLayer() override;
    /// Has no caller.
    void grilMoveDisappear() {}

    engine::Node* figureNode() const { return m_figureNode.get(); }
    engine::Node* castleNode() const { return m_castleNode.get(); }
    engine::Node* topBar() const { return m_topBar.get(); }
    /// The x of the figure at the path's start, as its layout places it.
    float figureStartX() const { return m_figureStartX; }
    bool castleWalk() const { return m_castleWalk; }
    bool firstTrigger() const { return m_firstTrigger; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& wildOverlays() const { return m_wildOverlays; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& landingCopies() const { return m_landingCopies; }

private:
    void initTopLayer();
    void initSlotSymboLTypeMap();
    void placeFigure();
    void updateTaskCoin();
    void resetNextData() {}
    void bulingActionEnd();

    // The trigger (66), a free spin (67) and a trigger inside free spins (88).
    void playTrigger();
    void playScatterActionFrameAni();
    void createSpecialSymbol();
    void showFreeSpinLayerAni();
    void startRound();
    void playFreeSpin();
    void playTriggerInFreeSpins();
    void layRoundWilds();

    // The collect path (69).
    void playCollect();
    void bounsCollectAni();
    void bonusCollectFlyAni();
    void bounsFlyAniEndPlayTopAni();
    void reloadFixSpeacialSymbol();
    void bounsGrilMoveAni();
    void topGirlMove(int bonuses);
    void moveGrilEndAni();
    void playTopCastle();
    void bounsGameStart();

    static void settleTrigger(GameMainLayer& screen);
    static void settleCollect(GameMainLayer& screen);

    engine::RefPtr<engine::Node> m_topLayer;
    engine::RefPtr<engine::Node> m_shoesLayer;
    engine::RefPtr<engine::Node> m_topBar;
    engine::RefPtr<engine::Node> m_castleNode;
    engine::RefPtr<engine::Node> m_figureNode;
    engine::RefPtr<engine::Node> m_figure;
    engine::RefPtr<engine::Node> m_moneyLabel;
    float m_figureStartX = 0;
    bool m_roundEnded = false;
    bool m_firstTrigger = false;
    bool m_castleWalk = false;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_wildOverlays;
    std::array<bool, 5> m_reelHasSpecial{};
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_landingCopies;
    std::map<TAG_SYMBOL_TYPE, int> m_symbolZOrders;
};

using CCbLoaderDodozadERGameLayer = engine::Loader<DodozadERGameLayer>;
