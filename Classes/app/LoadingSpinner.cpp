/*
 * Shows a looping sprite animation made from numbered pictures, and can have those same pictures
 * kept ready in the texture cache beforehand.
 */
#include "app/LoadingSpinner.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

namespace {

// Both loops run up to and including this number, so the set is ten pictures, 0 to 9.
constexpr int kLastFrame = 9;

std::string frameName(int frame) {
    return fmt::format("Orchard_loading_{}.png", frame);
}

} // namespace

void addLoadingSpinner(engine::Node& parent) {
    constexpr float kScale = 0.5f;
    constexpr float kFrameSeconds = 0.2f;

    auto* spinner = parent.add<engine::Sprite>(frameName(0));
    spinner->setScale(kScale);
    spinner->setPosition(spinner->width() * kScale, spinner->height() * kScale);

    // Picture 0 is the one the sprite is created with; the repeated list holds 1 to 9.
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kLastFrame; ++frame) {
        frames.push_back(frameName(frame));
    }
    spinner->run(act::forever(act::animate(kFrameSeconds, std::move(frames))));
}

void keepLoadingSpinnerReady() {
    for (int frame = 0; frame <= kLastFrame; ++frame) {
        engine::TextureCache::get().keepReady(frameName(frame));
    }
}
