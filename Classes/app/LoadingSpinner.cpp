#include "app/LoadingSpinner.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

void addLoadingSpinner(engine::Node& parent) {
    constexpr float kScale = 0.5f;
    constexpr int kLastFrame = 9;
    constexpr float kFrameSeconds = 0.2f;

    auto* spinner = parent.add<engine::Sprite>("Orchard_loading_0.png");
    spinner->setScale(kScale);
    spinner->setPosition(spinner->width() * kScale, spinner->height() * kScale);

    std::vector<std::string> frames;
    for (int frame = 1; frame <= kLastFrame; ++frame) {
        frames.push_back(fmt::format("Orchard_loading_{}.png", frame));
    }
    spinner->run(act::forever(act::animate(kFrameSeconds, std::move(frames))));
}
