/*
 * Declares a button that reports its presses by message and shares its spin count label and free
 * flag with its host through accessors.
 */
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "rewards/RewardNodes.h"

/// The spin button of the holiday slot: the free spin's face while today's is due, the plain one after.
class ActivitySpinNode : public engine::Node {
public:
    static constexpr const char* kMsgPressed = "activity_click_spin_btn";

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    engine::Label* getSpinTimesLable() const { return m_spinTimes.get(); }
    void setSpinTimesLable(engine::Label* label) { m_spinTimes = label; }
    bool getIsFree() const { return m_isFree; }
    void setIsFree(bool free) { m_isFree = free; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

private:
    bool isOnButton(const engine::Touch& touch) const;
    void setEffect(const char* file);
    void showReleased();

    rewards::SpriteRef m_picture;
    rewards::NodeRef m_effect;
    // Weak, so the button does not keep the label alive; onTouchBegan() hides it and
    // showReleased() shows it.
    engine::WeakPtr<engine::Label> m_spinTimes;
    bool m_enabled = true;
    // Taken from the data manager in init() and cleared by a finished press.
    bool m_isFree = false;
};
