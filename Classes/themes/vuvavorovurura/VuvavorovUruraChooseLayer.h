#pragma once

#include "dialogs/CustomerLayer.h"

#include <cstdint>

namespace engine {
class Label;
class Menu;
} // namespace engine

class VuvavorovUruraGameLayer;

/// VuvavorovUrura's mode popup: the tall mode (button 1, from bet step 5 on) or the normal one (button 2).
/// The tall mode's button is off for a player whose highest bet is below the sixth bet of the top level,
/// which "lab_bet" shows. One press answers; when "hide" has played the popup tells the screen and goes.
class VuvavorovUruraChooseLayer : public CustomerLayer {
public:
    static constexpr const char* kClosed = "vuvavorovurura_choose_gamemode_remove";
    static constexpr int kTallButton = 1;
    static constexpr int kNormalButton = 2;
    /// The bet step whose bet the tall mode needs.
    static constexpr std::size_t kTallBetStep = 5;

    static VuvavorovUruraChooseLayer* create(VuvavorovUruraGameLayer* screen);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// The total bet from which the tall mode can be played.
    static std::int64_t tallModeThreshold();

private:
    void buttonClicked(engine::Node* sender);
    void removeSwallowTouchLayer();
    void removeSelf();

    engine::WeakPtr<VuvavorovUruraGameLayer> m_parent;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_betLabel;
    bool m_isChoosed = false;
};
