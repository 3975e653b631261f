/*
 * Plays one named timeline and then removes the bubble, or removes it at once when that timeline
 * can't be played.
 */
#include "quests/CollectActivityRemindBoxNode.h"

CollectActivityRemindBoxNode* CollectActivityRemindBoxNode::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<CollectActivityRemindBoxNode>(kClassName, kFile);
}

void CollectActivityRemindBoxNode::playAnimation(const std::string& name) {
    m_animation = name;
    onTimelineEnd([this] { removeFromParent(); });
    if (!playTimeline(name)) {
        removeFromParent();
    }
}
