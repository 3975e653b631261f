#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchTargets.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Scene;
} // namespace engine
class SpecialSymbolUnit;

/// Zuza's bonus game, a scene of its own: ten prize tiles flash for a while and stop on two, whose values
/// make the offer. The player takes it, paid times the total bet, or tries again for a new offer in its
/// place; the third draw is paid without asking. "bonusover" pops the scene.
class ZuzaBonusGame : public engine::Layer, public engine::LayoutOwner, public engine::TouchTargets {
public:
    static constexpr int kTiles = 10;
    static constexpr int kDraws = 3;
    /// The tiles' values, by their place on the board.
    static constexpr std::array<int, kTiles> kTileValues{10, 20, 30, 40, 50, 60, 70, 80, 500, 500};
    static constexpr int kDiamondValue = 500;
    static constexpr int kTouchPriority = 1;
    static constexpr float kFlashEvery = 0.2f;
    static constexpr float kDrawSeconds = 3;
    static constexpr float kPayAfterLastDraw = 2;
    static constexpr float kPayAfterTake = 1;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    std::vector<engine::Node*> touchTargets() const override;

    std::int64_t offer() const { return m_offer; }
    int drawsLeft() const { return m_drawsLeft; }
    bool takesInput() const { return m_inputEnabled; }
    const std::vector<SpecialSymbolUnit*>& tiles() const { return m_tiles; }
    SpecialSymbolUnit* takeButton() const { return m_takeButton.get(); }
    SpecialSymbolUnit* tryAgainButton() const { return m_tryAgainButton.get(); }
    /// The two tiles of the last draw, by their place on the board.
    std::array<int, 2> drawnTiles() const { return {m_drawOrder[0], m_drawOrder[1]}; }

private:
    void startDraw();
    void playShanAni();
    void playShanStopAni();
    void shuffleDrawOrder();
    void showLabels();
    /// Keeps the offer that is now the player's, times the total bet, owed to the next launch should the game
    /// end before its result pays it: the one taken, or the last draw's.
    void keepFinalOffer();
    void showBonusOverLayer();
    void popZuzaBonusGame();
    void createSwallowLayer();
    void removeSwallowLayer();
    static bool hits(const SpecialSymbolUnit* button, engine::Vec2 world);

    engine::RefPtr<engine::Node> m_scaleNode;
    engine::RefPtr<engine::Label> m_labelWin;
    engine::RefPtr<engine::Label> m_labelStep;
    std::int64_t m_offer = 0;
    int m_drawsLeft = kDraws;
    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_takeOff;
    engine::RefPtr<engine::Node> m_tryAgain;
    engine::RefPtr<SpecialSymbolUnit> m_takeButton;
    engine::RefPtr<SpecialSymbolUnit> m_tryAgainButton;
    bool m_takePressed = false;
    bool m_tryAgainPressed = false;
    std::vector<SpecialSymbolUnit*> m_tiles;
    std::vector<int> m_drawOrder;
    engine::RefPtr<engine::Node> m_swallowLayer;
    bool m_inputEnabled = true;
    bool m_isFirstEnter = true;
};
