/*
 * Loads a popup from a layout and takes it from its opening animation to its removal. The end of
 * the opening timeline arms the buttons; a press disarms them, stores the message to send and
 * starts the closing timeline, whose end sends that message and removes the popup.
 */
#include "dialogs/PopUpLayer.h"

#include "engine/core/Notifications.h"
#include "engine/ui/Menu.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr const char* kOpeningTimeline = "actionframestart";
constexpr const char* kClosingTimeline = "actionframeover";
/// Opens and closes a popup that needs no button.
constexpr const char* kAutoTimeline = "auto";

} // namespace

PopUpLayer* PopUpLayer::createLayer(std::string_view file, int layerNo) {
    auto* popup = engine::loadLayoutAs<PopUpLayer>("PopUpLayer", file);
    if (popup) {
        popup->setLayerNo(layerNo);
    }
    return popup;
}

void PopUpLayer::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("menu", m_menu);
    addControl(m_menu);
    layout.callback("button_star", this, &PopUpLayer::pressStart);
    layout.callback("button_cancel", this, &PopUpLayer::pressCancel);
}

void PopUpLayer::onEnter() {
    CustomerLayer::onEnter();
    onTimelineEnd(this, &PopUpLayer::AnimationCompletedCallback);
}

void PopUpLayer::onExit() {
    // The handler was registered with a pointer to this popup, so it is withdrawn when the popup
    // leaves the stage.
    onTimelineEnd(nullptr);
}

void PopUpLayer::close(const char* announcement) {
    // Reads and clears the flag in one step, so a second press, or one before the opening has
    // ended, does nothing.
    if (!std::exchange(m_buttonsActive, false)) {
        return;
    }
    sound().playEffectMusic(DataCenter::SharedDataCenter()->getcurrLevelCvsName() +
                            "_buttonclicked_effect.mp3");
    m_announcement = announcement;
    playTimeline(kClosingTimeline);
}

void PopUpLayer::AnimationCompletedCallback() {
    const std::string ended = lastTimeline();
    // The "auto" timeline ends here without a press, so it announces the default, kMsgStarted.
    if (ended == kAutoTimeline || ended == kClosingTimeline) {
        // Posted before the removal, which may destroy the popup whose members are passed here.
        engine::post(m_announcement, m_layerNo);
        removeFromParent();
    } else if (ended == kOpeningTimeline) {
        m_buttonsActive = true;
    }
}
