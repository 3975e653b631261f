/*
 * Keeps five badge nodes from one layout and shows a single one for a limited time. Loading fills
 * the slots through bind, and a slot may stay empty, so the code that reads them checks for null.
 * No field records the badge on show: shownBadge reads it back from the nodes' visibility.
 */
#include "themes/retired/dedad/DedadDoubleLayer.h"

#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {

constexpr float kShownSeconds = 2;

} // namespace

DedadDoubleLayer* DedadDoubleLayer::create(engine::Node* /*owner*/) {
    engine::registerLoader("Dedad_Double", DedadDoubleLayerLoader());
    return engine::loadLayout<DedadDoubleLayer>("Socre_Dedad_Double.ccbi");
}

void DedadDoubleLayer::bind(engine::LayoutBinder& layout) {
    for (int badge = 0; badge < kBadges; ++badge) {
        auto& slot = m_badges.at(static_cast<std::size_t>(badge));
        layout.member(fmt::format("x{}", badge + 1), slot);
        if (!slot) {
            continue;
        }
        for (int earlier = 0; earlier < badge; ++earlier) {
            if (const auto& bound = m_badges.at(static_cast<std::size_t>(earlier))) {
                bound->setVisible(false);
            }
        }
    }
}

void DedadDoubleLayer::playAnimationById(int n) {
    // Hiding comes before the range check, so a call with 0 also clears a badge still on show.
    hideSelf();
    if (n <= 0) {
        return;
    }
    // Badge numbers start at 1 and slots at 0: n = 3 takes slot 2, and n = 8 is cut to 5 and takes
    // slot 4.
    engine::Node* badge = m_badges.at(static_cast<std::size_t>(std::min(n, kBadges) - 1)).get();
    if (!badge) {
        return;
    }
    sound().playEffectMusic("sound_dedad_mul_num.mp3");
    badge->setVisible(true);
    playTimeline("actionframe");
    scheduleOnce(&DedadDoubleLayer::hideSelf, kShownSeconds);
}

void DedadDoubleLayer::hideSelf() {
    for (const auto& badge : m_badges) {
        if (badge) {
            badge->setVisible(false);
        }
    }
}

int DedadDoubleLayer::shownBadge() const {
    for (int badge = 0; badge < kBadges; ++badge) {
        if (const auto& node = m_badges.at(static_cast<std::size_t>(badge)); node && node->isVisible()) {
            return badge + 1;
        }
    }
    return 0;
}
