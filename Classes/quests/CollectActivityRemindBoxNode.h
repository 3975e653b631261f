#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <string>

/// A bubble beside the collect event's counter or roulette that tells what a change of bet or a roulette
/// result did. It plays one timeline and then removes itself.
class CollectActivityRemindBoxNode : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kClassName = "CollectActivityRemindBoxNode";
    static constexpr const char* kFile = "Orchard_CollectActivityRemindBoxNode";

    static CollectActivityRemindBoxNode* create(engine::Node* owner = nullptr);

    /// One of the hint timelines of `CollectActivityDataManager::getRemindBoxAnimationName`.
    void playAnimation(const std::string& name);
    const std::string& animationName() const { return m_animation; }

private:
    std::string m_animation;
};
