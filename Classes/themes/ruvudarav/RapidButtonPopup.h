#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// The base of Chili Rapids' popups that close on their one button (`Popup<T, RapidButtonPopup>`): the
/// button answers from a moment the popup names, clicks, plays "end" and closes the popup half a second
/// later.
class RapidButtonPopup : public CustomerLayer {
public:
    bool touchAllowed() const { return m_touchAllowed; }

protected:
    /// Binds the button's menu and its callback.
    void bindButton(engine::LayoutBinder& layout);
    /// The button answers `seconds` from now.
    void allowTouchAfter(float seconds);

private:
    /// Half a second after the tap: hands the machine back and removes the popup.
    virtual void close() = 0;

    void clickButton();

    engine::RefPtr<engine::Menu> m_menu;
    bool m_touchAllowed = false;
};
