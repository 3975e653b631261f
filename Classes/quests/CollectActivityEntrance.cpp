/*
 * Puts up the invitation to the event and turns its buttons into a change of scene or a plain
 * close. A null parent, or a popup that could not be created, makes open return null with nothing
 * added. Both buttons arrive at one callback, which tells them apart by tag.
 */
#include "quests/CollectActivityEntrance.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "quests/CollectActivityDataManager.h"
#include "store/StoreMessages.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr float kNarrowestWideWindow = 1136;

} // namespace

CollectActivityEntrance* CollectActivityEntrance::create(engine::Node* owner) {
    const bool isNarrow = engine::director().visibleSize().width < kNarrowestWideWindow;
    return createFrom(isNarrow ? kNarrowFile : kLayout.file, owner);
}

CollectActivityEntrance* CollectActivityEntrance::open(engine::Node* parent) {
    CollectActivityEntrance* popup = parent ? create(parent) : nullptr;
    if (popup) {
        parent->addChild(popup);
    }
    return popup;
}

void CollectActivityEntrance::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_close", m_close);
    bindControl(layout, "menu_in", m_go);
    layout.callback("clickBtn", this, &CollectActivityEntrance::clickBtn);
}

void CollectActivityEntrance::clickBtn(engine::Node* button) {
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    CollectActivityDataManager& event = *CollectActivityDataManager::getInstance();
    if (button->tag() == kGo) {
        // The event can end while the popup is open; the button then just closes it.
        if (event.getHaveCollectActivity()) {
            SceneManage::SetGoSceneId(eSceneId::CollectEvent);
            SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
        }
        remove();
    } else if (button->tag() == kClose) {
        // Reading the flag also clears it, so one automatic opening posts the message once, and a
        // popup opened otherwise posts nothing.
        if (std::exchange(event.isEntranceAutoShown, false)) {
            engine::post(StoreMessage::kShowNextSale);
        }
        remove();
    }
}
