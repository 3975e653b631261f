/*
 * Shows one found item and flies it to the event's counter. Loading picks one picture for both
 * sprites, and `playMoveAnima` then starts the timeline. Its end leads to `arrived`, which tells
 * the counter and lets the owner go on with its effects. The node removes itself, so the caller
 * has nothing to clear up.
 */
#include "quests/CollectActivityItem.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "machine/screen/GameMainLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/CollectActivityMessages.h"
#include "util/Draw.h"

CollectActivityItem* CollectActivityItem::create(GameMainLayer* owner) {
    auto* item =
        engine::loadLayoutAs<CollectActivityItem>("CollectActivityItem", "Orchard_CollectActivityItem");
    if (item) {
        item->m_owner = owner;
    }
    return item;
}

void CollectActivityItem::bind(engine::LayoutBinder& layout) {
    layout.member("spr_item", m_item);
    layout.member("spr_item2", m_itemGlow);
}

void CollectActivityItem::onNodeLoaded() {
    const std::vector<std::string>& pictures =
        CollectActivityDataManager::getInstance()->getCollectActivityInfo().itemPictures;
    if (pictures.empty()) {
        return;
    }
    // The item is counted already; which of the event's pictures flies is look alone, drawn from the
    // decoration's stream, so that the spins after it draw as they would have.
    const std::string& picture =
        pictures[static_cast<std::size_t>(Draw::below(engine::Random::decoration(), std::ssize(pictures)))];
    // Both sprites take the same picture, so that the glow keeps the shape of the item.
    for (engine::Sprite* sprite : {m_item.get(), m_itemGlow.get()}) {
        if (sprite) {
            sprite->reset(picture);
        }
    }
}

void CollectActivityItem::playMoveAnima() {
    constexpr float kLingerSeconds = 0.5f;
    onTimelineEnd([this] {
        arrived();
        run(act::sequence(act::delay(kLingerSeconds), act::removeSelf()));
    });
    // Without a "move" timeline no end would be reported, so the arrival happens at once and the
    // counter and the machine's effects don't wait.
    if (!playTimeline("move")) {
        arrived();
        removeFromParent();
    }
}

void CollectActivityItem::arrived() {
    engine::post(CollectMessage::kCounterUpdate);
    // The owner is held weakly and may be gone by now; the counter's message goes out either way.
    if (GameMainLayer* owner = m_owner.get()) {
        owner->showNewAllEffect();
    }
}
