#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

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
};
