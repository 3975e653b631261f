/*
 * Keeps a weak pointer to the backdrop loaded last, so that themes can play timelines on it
 * without owning it, and enlarges a background narrower than the layer.
 */
#include "machine/screen/GameMainBgLayer.h"

#include "engine/core/Registry.h"

namespace {

engine::WeakPtr<GameMainBgLayer>& currentBackground() {
    return engine::Registry::get<engine::WeakPtr<GameMainBgLayer>>();
}

} // namespace

GameMainBgLayer* GameMainBgLayer::Instance() {
    return currentBackground();
}

void GameMainBgLayer::playOnBackdrop(std::string_view timeline) {
    if (GameMainBgLayer* backdrop = Instance()) {
        backdrop->playTimeline(timeline);
    }
}

void GameMainBgLayer::bind(engine::LayoutBinder& layout) {
    layout.member("background", m_background);
}

void GameMainBgLayer::onNodeLoaded() {
    currentBackground() = this;
    // A background 800 wide on a layer of 1000 is scaled by 1.25. A wider one stays as it is, and
    // a zero width is caught before the division.
    if (m_background && m_background->width() > 0 && m_background->width() < width()) {
        m_background->setScale(width() / m_background->width());
    }
}

void GameMainBgLayer::onExit() {
    onTimelineEnd(nullptr);
}
