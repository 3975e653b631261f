/*
 * Draws the spin button and posts kMsgPressed for a finished press; it takes no spin itself. A
 * press goes from onTouchBegan(), which shows the pushed face and hides the spin count, to
 * onTouchEnded(), which posts only if the finger is still on the button. m_isFree remembers that
 * the free face was chosen, while isFreeSpinDue() asks the data manager afresh.
 */
#include "minigames/ActivitySpinNode.h"

#include "engine/layout/Layout.h"
#include "minigames/ActivityDataManager.h"
#include "rewards/RewardServices.h"

using namespace rewards;

namespace {

constexpr int kTouchPriority = -127;
constexpr engine::Vec2 kEffectUp{0, 47};
constexpr engine::Vec2 kEffectDown{0, -18};
constexpr const char* kFreeUp = "holiday_machine_freespin_up.png";
constexpr const char* kFreeDown = "holiday_machine_freespin_down.png";
constexpr const char* kSpinUp = "holiday_machine_spin_up.png";
constexpr const char* kSpinDown = "holiday_machine_spin_down.png";
constexpr const char* kSpinOff = "holiday_machine_spin_invalid.png";

bool isFreeSpinDue() {
    return DataCenter::SharedDataCenter()->getActivityDataManager()->isFreeSpin();
}

} // namespace

bool ActivitySpinNode::init() {
    m_isFree = isFreeSpinDue();
    m_picture = add<engine::Sprite>(m_isFree ? kFreeUp : kSpinUp);
    setEffect(m_isFree ? "HolidayEffect2" : "HolidayEffect3");
    return true;
}

void ActivitySpinNode::setEffect(const char* file) {
    if (m_effect) {
        m_effect->removeFromParent();
    }
    m_effect = engine::loadLayout(file);
    if (m_effect) {
        m_effect->setPosition(kEffectUp);
        addChild(m_effect, 1);
    }
}

void ActivitySpinNode::onEnter() {
    enableTouches(kTouchPriority, true);
}

bool ActivitySpinNode::isOnButton(const engine::Touch& touch) const {
    return m_picture && m_picture->bounds().contains(toLocal(touch.location));
}

// A press off the picture or on a disabled button is refused with false; the disabled one still
// gets its own sound.
bool ActivitySpinNode::onTouchBegan(const engine::Touch& touch) {
    if (!isOnButton(touch)) {
        return false;
    }
    if (!m_enabled) {
        playEffect("activity_invalid_spin.mp3");
        return false;
    }
    playEffect("activity_spin.mp3");
    m_picture->setPicture(m_isFree && isFreeSpinDue() ? kFreeDown : kSpinDown);
    showIf(m_spinTimes.get(), false);
    if (m_effect) {
        m_effect->setPosition(kEffectDown);
    }
    return true;
}

void ActivitySpinNode::showReleased() {
    showIf(m_spinTimes.get(), true);
    if (m_effect) {
        m_effect->setPosition(kEffectUp);
    }
}

// Sliding off restores the raised look. Sliding back on does not push the button down again,
// though lifting there still counts as a press.
void ActivitySpinNode::onTouchMoved(const engine::Touch& touch) {
    if (!isOnButton(touch)) {
        m_picture->setPicture(m_isFree && isFreeSpinDue() ? kFreeUp : kSpinUp);
        showReleased();
    }
}

void ActivitySpinNode::onTouchEnded(const engine::Touch& touch) {
    if (!isOnButton(touch)) {
        return;
    }
    if (isFreeSpinDue()) {
        setEffect("HolidayEffect3");
    }
    m_picture->setPicture(kSpinUp);
    showReleased();
    // Posted before m_isFree falls, so a listener called from here can still read getIsFree() for
    // the spin just pressed.
    engine::post(kMsgPressed);
    m_isFree = false;
}

void ActivitySpinNode::setEnabled(bool enabled) {
    // Without this, setEnabled(true) on a button that is already enabled would swap the free face
    // for the plain one.
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    m_picture->setPicture(enabled ? kSpinUp : kSpinOff);
    showIf(m_effect, enabled);
}
