#pragma once

#include "engine/scene/Node.h"
#include "machine/screen/ScreenPart.h"

class SpinBtnNode;
enum class BarButton;

/// The player's side of the screen: the spin button, the bars' buttons, and the shields that keep touches
/// from them while a spin runs.
class ScreenControls : public ScreenPart {
public:
    /// Seconds for which a spin or a popup button keeps the popup buttons from answering.
    static constexpr float kCoolDown = 1;

    using ScreenPart::ScreenPart;

    /// Adds the spin button, and readies the bars' buttons.
    void build();
    SpinBtnNode* spinButton() const { return m_spinBtnNode; }
    /// In the space of its holder, which is also the shield's.
    engine::Vec2 getSpinBtnPosition() const;
    /// Hand a touch on the shield to the spin button.
    void quicklySpinEffect(const engine::Touch& touch);
    void recoverSpinBtn(const engine::Touch& touch);
    void cancelSpinBtnTouch(const engine::Touch& touch);

    bool ButtonIsCanClicked() const;
    void onButtonClicked(BarButton button);

    /// There is at most one shield. It lets the player stop the reels and end auto spin, and nothing else.
    void addShieldLayer();
    /// A finger that the shield was passing to the button is lifted off it: something else takes over.
    void removeShieldLayer();
    /// Takes the shield down as the next press is the player's again. A finger that was stopping the reels
    /// stays on the button, and its release is that press.
    void returnShieldTouchToButton();
    bool hasShield() const;
    /// Lets nothing through; only goes up between spins.
    void addSwallowLayer();
    void removeSwallowLayer();

    // The button of the double-up wheel.
    void inVisibleTurntableBtn() { showTurntableBtn(false); }
    void enableTurntableBtn() { showTurntableBtn(true); }
    /// Offers the wheel after a win that ended the spin.
    void gamingBtnStatus();

    void addCoverLayer();
    void addOptionSettingLayer();

private:
    void widenBetButtons();
    void openPopupOf(BarButton button);
    void openOptions();
    void showTurntableBtn(bool shown);

    engine::WeakPtr<SpinBtnNode> m_spinBtnNode;
    engine::WeakPtr<engine::Node> m_swallowLayer;
};
