#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
} // namespace engine

/// What the big-win popup and its multiplier wheel share: the amount that counts up, the wheel spins that
/// the player owns, and the box that shares the win.
class WinPopup : public CustomerLayer {
public:
    /// Settings key: whether the share box is ticked.
    static constexpr const char* kShareKey = "facebook_share_flag";
    /// The font of the amount that it counts up.
    static constexpr const char* kAmountFont = "big_and_mega_num.fnt";

    /// Shrinks a popup on a narrow window, but less than the window is narrower.
    static void fitToWindow(engine::Node& popup);

    void bind(engine::LayoutBinder& layout) override;

protected:
    static constexpr int kCountSteps = 30;
    static constexpr float kCountInterval = 0.05f;

    void onNodeLoaded() override;

    void showAmount(std::int64_t coins);
    void showWheelSpins(int spins);
    engine::MenuItem* shareBox() const;
    /// Posts the latest big or mega win to the social network, if the box is ticked.
    static void shareIfTicked(std::int64_t coins);

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_numLabel;
    CountUp m_countUp{*this};

private:
    void buttonShare();
    void showShareBox();

    engine::RefPtr<engine::Node> m_amountHolder;
    engine::RefPtr<engine::Node> m_wheelBadge;
    engine::RefPtr<engine::Label> m_wheelSpins;
};
