/*
 * Holds what the option popups share. A press clicks, then Rate and Support are handled here and
 * the other buttons go to the subclass's act. Closing disables the menu and leaves the removal to
 * removeAfter.
 */
#include "dialogs/OptionsLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/ui/Menu.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"
#include "util/TimeUtil.h"

void OptionsPopup::disappear() {
    if (m_menu) {
        // A disabled menu means that closing has begun, so a second tap does not start it again.
        if (!m_menu->isEnabled()) {
            return;
        }
        m_menu->setEnabled(false);
    }
    removeAfter("disappear");
}

void OptionsPopup::removeSwallow() {
    SwallowTouchLayer::lift(this);
}

void OptionsPopup::bindMenu(engine::LayoutBinder& layout, std::string_view name) {
    bindControl(layout, name, m_menu);
    layout.callback("button", this, &OptionsPopup::onPress);
}

void OptionsPopup::onPress(engine::Node* button) {
    playClickSound();
    const auto pressed = static_cast<Button>(button->tag());
    if (pressed == Button::Rate) {
        // Stored and flushed before the host is called, so the time is kept whatever follows.
        engine::Settings::shared().setInt64(kLastRateClickKey, TimeUtil::getCurrentTime());
        engine::Settings::shared().flush();
        JniGameForAndroidNS::rateUsForSetting();
    } else if (pressed == Button::Support) {
        JniGameForAndroidNS::sendEmail();
    } else {
        act(pressed);
    }
}

void OptionsLayer::bind(engine::LayoutBinder& layout) {
    bindMenu(layout, "menu");
    layout.member("setting_bg", m_background);
}

bool OptionsLayer::onTouchBegan(const engine::Touch& touch) {
    if (!isContainsTouchPoint(m_background, touch)) {
        disappear();
    }
    // A touch outside the panel is claimed too, even as it closes the popup.
    return true;
}

void OptionsLayer::act(Button button) {
    if (button == Button::Settings) {
        // Only announces the wish; this popup does not create the settings panel itself.
        engine::post(kMsgOpenSettings);
        disappear();
    }
}
