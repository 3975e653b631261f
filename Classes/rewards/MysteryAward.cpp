/*
 * Closes a popup by playing its hiding timeline and then calling funcCallback, where a subclass
 * can put its own ending; MysteryAward adds the level to show and registers itself as the one on
 * stage.
 */
#include "rewards/MysteryAward.h"

#include "rewards/RewardServices.h"

using namespace rewards;

void MysteryPopup::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("label_level", m_levelLabel);
    layout.callback("button", this, &MysteryPopup::onPress);
}

void MysteryPopup::onPress(engine::Node* /*button*/) {
    playClickSound();
    actionDisappear();
}

void MysteryPopup::actionDisappear() {
    // Disabled first, so that a second press cannot start the hiding again. Without a timeline to
    // wait for, funcCallback runs at once and the popup still goes.
    setEnabled(m_menu, false);
    if (playTimeline("act_hide")) {
        onTimelineEnd(this, &MysteryPopup::funcCallback);
    } else {
        funcCallback();
    }
}

MysteryAward* MysteryAward::Instance() {
    return onStage<MysteryAward>();
}

void MysteryAward::bind(engine::LayoutBinder& layout) {
    MysteryPopup::bind(layout);
    layout.member("label_starlevel", m_starLabel);
}

void MysteryAward::onNodeLoaded() {
    const std::string level = std::to_string(gameState().getObjLevelIdx());
    setLabel(m_levelLabel, level);
    setLabel(m_starLabel, level);
}

void MysteryAward::onEnter() {
    MysteryPopup::onEnter();
    onStage<MysteryAward>() = this;
}

void MysteryAward::onExit() {
    onStage<MysteryAward>() = nullptr;
}
