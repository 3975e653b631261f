#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// What the options menu and the settings panel share: one menu of tagged buttons, among them rating and
/// support, and a closing timeline that runs once.
class OptionsPopup : public CustomerLayer {
public:
    /// Settings key: when a rate button was last pressed, in seconds.
    static constexpr const char* kLastRateClickKey = "last_click_rate_us_time";

    void disappear();
    /// Takes away the touch shield of a purchase that was started from here.
    void removeSwallow();

protected:
    enum class Button {
        Close = 0,
        Music = 2,
        Sound = 3,
        Rate = 4,
        Support = 5,
        RemoveAds = 6,
        SaveProgress = 7,
        RestoreProgress = 8,
        GiftCode = 9,
        Privacy = 10,
        Social = 11,
        Settings = 12,
    };

    void bindMenu(engine::LayoutBinder& layout, std::string_view name);
    /// Acts on every button but rating and support.
    virtual void act(Button button) = 0;

    engine::RefPtr<engine::Menu> m_menu;

private:
    void onPress(engine::Node* button);
};

/// The drop-down of a screen's menu button. A touch beside it closes it.
class OptionsLayer : public Popup<OptionsLayer, OptionsPopup> {
public:
    static constexpr PopupLayout kLayout{"options_layer", "Orchard_OptionsLayer"};
    /// Asks the screen to open the settings panel.
    static constexpr const char* kMsgOpenSettings = "notification_setting_layer";

    void bind(engine::LayoutBinder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void act(Button button) override;

    engine::RefPtr<engine::Node> m_background;
};
