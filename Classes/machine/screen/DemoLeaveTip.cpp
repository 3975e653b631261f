/*
 * Turns a yes into the machine screen's own way home, and closes the popup on either answer.
 */
#include "machine/screen/DemoLeaveTip.h"

#include "machine/screen/GameMainLayer.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kYesTag = 1;
constexpr int kNoTag = 2;

} // namespace

void DemoLeaveTip::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kYesTag) {
        buttonClickYes();
    } else if (button->tag() == kNoTag) {
        buttonClickNo();
    }
}

void DemoLeaveTip::buttonClickYes() {
    // With no screen alive, the answer just closes the popup.
    if (GameMainLayer* screen = GameMainLayer::Instance()) {
        screen->clickBackHomeButton();
    }
    remove();
}
