/*
 * Loads the two layers that dress the free spins and fits the wings to the torches beside the
 * frame.
 */
#include "themes/ravo/RavoFrameLayers.h"

RavoLightLayer* RavoLightLayer::create() {
    return engine::loadLayoutAs<RavoLightLayer>("gameScreenLight", "GameScreenRavoBgLight");
}

RavoSoundLayer* RavoSoundLayer::create() {
    return engine::loadLayoutAs<RavoSoundLayer>("gameScreenSound", "GameScreenRavoBgSound");
}

void RavoSoundLayer::bind(engine::LayoutBinder& layout) {
    layout.member("wing_left", m_wingLeft);
    layout.member("wing_right", m_wingRight);
}

void RavoSoundLayer::raiseOver(std::optional<engine::Vec2> left, std::optional<engine::Vec2> right,
                               float scale) {
    // The wing's root, at its lower inner corner, stands this share of its size in from that corner.
    constexpr float kRootInset = 0.18f;
    for (const auto& [wing, flame, outwards] :
         {std::tuple{m_wingLeft.get(), left, -1.0f}, std::tuple{m_wingRight.get(), right, 1.0f}}) {
        if (!wing || !flame || !wing->parent()) {
            continue;
        }
        // A negative x scale mirrors the right wing, so that both spread outwards.
        wing->setScale(outwards < 0 ? scale : -scale, scale);
        const engine::Size drawn{wing->width() * scale, wing->height() * scale};
        const engine::Vec2 root = wing->parent()->toLocal(*flame);
        // The wing's middle lies 0.5 - 0.18 = 0.32 of its drawn size outwards and upwards from the
        // flame, which puts the root on the tip: a wing drawn 100 wide moves 32 points out.
        wing->setPosition(root.x + outwards * drawn.width * (0.5f - kRootInset),
                          root.y + drawn.height * (0.5f - kRootInset));
    }
}
