#pragma once

#include "engine/core/Geometry.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <optional>

/// The light that Ravo's free spins lay over its background.
class RavoLightLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static RavoLightLayer* create();

    void showLightLayer() { playTimeline("show"); }
    void hideLightLayer() { playTimeline("hide"); }
};

/// The wings that frame Ravo's reels in free spins; they fold while the big wild throws.
class RavoSoundLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static RavoSoundLayer* create();

    void soundLayerShow() { playTimeline("show"); }
    void soundLayerHide() { playTimeline("hide"); }

    /// Raises each wing from over the torch that burns on its side of the frame, its root at the flame's tip
    /// and spread outwards, `scale` times its size; `left` and `right` are the flames' tips in world points,
    /// and a wing without its torch stays where its layout put it.
    void raiseOver(std::optional<engine::Vec2> left, std::optional<engine::Vec2> right, float scale);

private:
    void bind(engine::LayoutBinder& layout) override;

    engine::RefPtr<engine::Node> m_wingLeft;
    engine::RefPtr<engine::Node> m_wingRight;
};
