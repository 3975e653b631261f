#pragma once

#include "engine/scene/Layer.h"

#include <optional>

class GameMainLayer;

/// The shield of a running spin. It swallows every touch; one anywhere ends auto spin, and one on the middle
/// of the spin button is handed to the button, so that the reels can be stopped early.
class BlockTouchLayer : public engine::Layer {
public:
    explicit BlockTouchLayer(GameMainLayer& screen);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override { dropForwardedTouch(); }
    void onExit() override { dropForwardedTouch(); }
    /// Before the screen takes the shield down: a finger on the button stays the button's.
    void handOverForwardedTouch();

private:
    bool isQuickStop(const engine::Touch& touch) const;
    void dropForwardedTouch();

    GameMainLayer& m_screen;
    std::optional<engine::Touch> m_forwarded;
};
