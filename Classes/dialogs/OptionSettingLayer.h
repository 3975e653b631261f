#pragma once

#include "dialogs/OptionsLayer.h"

namespace engine {
class Label;
}

/// The settings panel: the music and sound switches, the social account, removing ads, saving and restoring
/// progress, gift codes, and the version and save id.
class OptionSettingLayer : public Popup<OptionSettingLayer, OptionsPopup> {
public:
    static constexpr PopupLayout kLayout{"options_setting_layer", "Orchard_OptionSettingLayer"};
    /// Settings key: remove-ads was bought while the panel was open.
    static constexpr const char* kRemoveAdsBoughtKey = "key_removeads_buy";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    void updateBtnFBStatus(bool loggedIn);
    /// For developers, and bound to no control: a fortune in coins and gems.
    void addcoin();

private:
    void act(Button button) override;
    void toggleSwitch(const char* key);
    void showSwitches();
    void updateFbLogStatus();
    void removeADSCallback(const engine::Payload& bought);

    engine::RefPtr<engine::Node> m_soundOffMark;
    engine::RefPtr<engine::Node> m_musicOffMark;
    engine::RefPtr<engine::Label> m_version;
    engine::RefPtr<engine::Label> m_saveId;
};
