#pragma once

#include "dialogs/CustomerLayer.h"

class BonusRavoGame;

/// The Ravo bonus game's intro: it holds every touch, and after a moment the first tap sails it away and,
/// once it has gone, starts the game.
class RavoBonusBg : public CustomerLayer {
public:
    static constexpr float kAllowTouchDelay = 1.2f;
    static constexpr float kLeaveTime = 2;

    static RavoBonusBg* create(BonusRavoGame* owner);
    explicit RavoBonusBg(BonusRavoGame* owner) : m_owner(owner) {}

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void allowTouch() { m_isAllowTouch = true; }
    bool isAllowTouch() const { return m_isAllowTouch; }
    /// Starts the game and goes.
    void removeLayer();

private:
    engine::WeakPtr<BonusRavoGame> m_owner;
    bool m_isAllowTouch = false;
};

/// The water in front of the Ravo bonus game: only its layout.
class RavoBgWaterLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static RavoBgWaterLayer* create(engine::LayoutOwner* owner);
};
