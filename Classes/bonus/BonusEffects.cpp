/*
 * Small helpers for the bonus games that put up with missing pieces: a null sound or sprite is
 * skipped, an unreadable layout gives null, and a missing timeline still leads to its callback.
 */
#include "bonus/BonusEffects.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "util/SoundEffectControl.h"

namespace bonus {
namespace {

// Walks the whole tree, since the particles may sit at any depth of a layout.
void removeWhenFinished(engine::Node& node) {
    if (auto* particles = dynamic_cast<engine::Particles*>(&node)) {
        particles->setAutoRemove(true);
    }
    for (engine::Node* child : node.children()) {
        removeWhenFinished(*child);
    }
}

} // namespace

void playSound(const char* file) {
    if (file) {
        sound().playEffectMusic(file);
    }
}

void showPicture(engine::Sprite* sprite, std::string_view picture) {
    if (sprite) {
        sprite->reset(picture);
    }
}

engine::Node* addEffect(engine::Node& parent, std::string_view layout, int z) {
    engine::Node* effect = engine::loadLayout(layout);
    if (effect) {
        removeWhenFinished(*effect);
        parent.addChild(effect, z);
    }
    return effect;
}

engine::Node* addCoinEffect(engine::Node& parent, engine::Vec2 scale, int z) {
    engine::Node* effect = addEffect(parent, "Orchard_AddCoinParticle", z);
    if (effect) {
        effect->setScale(scale.x, scale.y);
    }
    return effect;
}

void playThen(engine::Node& node, std::string_view timeline, std::function<void()> next) {
    if (!node.playTimeline(timeline)) {
        // Deferred to the next frame, so `next` does not run inside the caller's own step.
        node.after(0, std::move(next));
        return;
    }
    node.onTimelineEnd([&node, next = std::move(next)] {
        // Unhooked before `next` runs; the other way round would wipe a hook that `next` sets for
        // a timeline of its own.
        node.onTimelineEnd(nullptr);
        next();
    });
}

void playCallingBack(engine::Node& node, std::string_view timeline, std::function<void()> atEveryEnd) {
    if (!node.hasTimeline(timeline)) {
        node.after(0, std::move(atEveryEnd));
        return;
    }
    // Hooked before the timeline starts, so that no end is missed.
    node.onTimelineEnd(std::move(atEveryEnd));
    node.playTimeline(timeline);
}

} // namespace bonus
