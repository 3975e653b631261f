#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/WheelMotion.h"
#include "themes/rapid/RapidWheelRules.h"

#include <vector>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine

class TwinRapidGameLayer;

/// The side choice that three scatters open on a twin rapid machine ("<key>_pick"): touching a side down
/// plays "choice1" (yin) or "choice2" (yang), lifting the finger on the same side takes it ("end"), anywhere
/// else lets it go ("await"). When "end" has played, the side's roulette replaces the choice under the
/// scatters' music.
class RapidChooseRouletteTypeLayer : public CustomerLayer {
public:
    static RapidChooseRouletteTypeLayer* create(TwinRapidGameLayer* screen);

    TwinRapidGameLayer* getGameLayer() const { return m_screen.get(); }
    /// 0 none, 1 yin or 2 yang: the side touched down, and the side taken.
    int pendingSide() const { return m_pending; }
    int pickedSide() const { return m_picked; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& /*touch*/) override {}
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void animationCompleted();

    engine::WeakPtr<TwinRapidGameLayer> m_screen;
    bool m_chosen = false;
    engine::RefPtr<engine::Sprite> m_yinSpr;
    engine::RefPtr<engine::Sprite> m_yangSpr;
    int m_pending = 0;
    int m_picked = 0;
};

/// A twin rapid machine's two-wheel roulette in the look of a side ("<key>_lunpan_<side>"). Each spin of the
/// upper wheel is drawn before it moves (`RapidWheelRules`): a jackpot segment pays the side's ladder row, a
/// multiplier segment first raises the lower wheel ("lunpan2up"), whose segment multiplies that row; a
/// free-spin segment adds its spins and ends the roulette ("end"), after which the free spins start in the
/// side's look. The screen's popups show each result and call back (`hideBottomRoulette`, `removeSelf`).
/// It stands on the screen's root layer under `kTag` and takes every touch outside its menu.
class RapidRouletteLayer : public CustomerLayer {
public:
    static constexpr int kTag = 2093;

    /// Copies the segments, and the upper weights of the bet step in play, from the machine's level table.
    RapidRouletteLayer();
    static RapidRouletteLayer* create(TwinRapidGameLayer* screen, int side);

    int getLayerStyleType() const { return m_side; }
    TwinRapidGameLayer* getGameLayer() const { return m_screen.get(); }
    const RapidWheelRules& wheel() const { return m_wheel; }
    /// Where the last spin of each wheel landed.
    int landingUpper() const { return m_landingUpper; }
    int landingLower() const { return m_landingLower; }
    /// The wheel that turns now, or that turned last.
    const engine::Node* turning() const { return m_turning; }
    bool isTurning() const { return m_motion.isTurning(); }

    /// The jackpot popup has closed and the win is paid: the lower wheel goes down, or the roulette is ready.
    void hideBottomRoulette();
    /// The free-spin popup has closed: the roulette ends.
    void removeSelf();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void touchSpinCallback();
    void upRouletteRotate();
    void bottomRouletteRotate();
    void startRotate(engine::Node* wheel, int segment, int count);
    void rotateOver();
    void upRouletteRotateOver();
    void bottomRouletteRotateOver();
    void showBottomRoulette();
    void showJackPotSettlementLayer(int value, int multiplier);
    void judgeLockJackPot();
    void ready();
    void readyOrEnd();
    void animationCompleted();

    int m_side = 0;
    engine::WeakPtr<TwinRapidGameLayer> m_screen;
    engine::RefPtr<engine::Node> m_rootNode;
    engine::RefPtr<engine::Node> m_upRouletteSpr;
    engine::RefPtr<engine::Node> m_bottomRouletteSpr;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::MenuItem> m_spinMenuItem;
    engine::RefPtr<engine::Node> m_spinMenuItemEffect1;
    engine::RefPtr<engine::Node> m_spinMenuItemEffect2;
    std::vector<engine::RefPtr<engine::Node>> m_upMasks;
    std::vector<engine::RefPtr<engine::Label>> m_upLabels;
    std::vector<engine::RefPtr<engine::Label>> m_bottomLabels;
    RapidWheelRules m_wheel;
    int m_landingUpper = 0;
    int m_landingLower = 0;
    engine::Node* m_turning = nullptr;
    WheelMotion m_motion{*this, kRapidRouletteTuning};
};
