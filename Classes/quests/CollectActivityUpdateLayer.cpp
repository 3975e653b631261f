/*
 * Both buttons of the popup share one callback, which tells them apart by their tags.
 */
#include "quests/CollectActivityUpdateLayer.h"

#include "engine/ui/Menu.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

void CollectActivityUpdateLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("clickBtn", this, &CollectActivityUpdateLayer::clickBtn);
}

// Only the close button removes the popup; a tag that is neither of the two just makes the click
// sound.
void CollectActivityUpdateLayer::clickBtn(engine::Node* button) {
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    if (button->tag() == kUpdate) {
        JniGameForAndroidNS::rateUsForSetting();
    } else if (button->tag() == kClose) {
        remove();
    }
}
