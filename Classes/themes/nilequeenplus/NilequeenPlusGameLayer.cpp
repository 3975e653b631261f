/*
 * Shows a free spin's multiplier over the reels when the effect queue reaches kMultiplier. The
 * number comes from the rules, which have already counted this spin in stopped. The end of the
 * thunder timeline leads to clearFreeSpinsDouble, which takes the overlay away and moves the queue
 * on. A layout that does not load skips straight to showNextEffectTime, since the queue waits for
 * that call.
 */
#include "themes/nilequeenplus/NilequeenPlusGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"

#include "themes/common/MachineScreen.h"
#include "themes/nilequeenplus/NilequeenPlusMachine.h"
#include <fmt/printf.h>

using namespace machine;

namespace {

constexpr int kOverlayZOrder = 99;
constexpr int kFigureTag = 1;

} // namespace

void NilequeenPlusGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    using namespace screenstep;
    rows.effect(NilequeenPlusRules::kMultiplier, now<&NilequeenPlusGameLayer::createFreeSpinsDouble>);
}

void NilequeenPlusGameLayer::createFreeSpinsDouble() {
    engine::Node* overlay = engine::loadLayout(fmt::sprintf("GameScreen%s_freespin.ccbi", themeName()));
    if (!overlay) {
        showNextEffectTime(0);
        return;
    }
    const engine::Size window = engine::visibleSize();
    overlay->setPosition(toLocal({window.width / 2, window.height / 2}));
    addChild(overlay, kOverlayZOrder, kOverlayTag);
    engine::Node* holder = overlay->child(kFigureTag);
    if (auto* figure = holder ? holder->child<engine::Sprite>(kFigureTag) : nullptr) {
        figure->setPicture(fmt::sprintf("NilequeenPlus_font%d.png", rules().rules().getFsDouble()));
    }
    overlay->onTimelineEnd(this, &NilequeenPlusGameLayer::clearFreeSpinsDouble);
    // A timeline that did not start will not report its end, so the overlay is cleared here
    // instead.
    if (!overlay->playTimeline("thunder")) {
        clearFreeSpinsDouble();
    }
}

void NilequeenPlusGameLayer::clearFreeSpinsDouble() {
    if (engine::Node* overlay = child(kOverlayTag)) {
        overlay->onTimelineEnd(nullptr);
        // Hidden at once, because the removal is an action and need not happen in this call.
        overlay->setVisible(false);
        overlay->run(engine::act::removeSelf());
    }
    showNextEffectTime(0);
}

MachineScreen NilequeenPlusMachine::screen() {
    return screenOf<NilequeenPlusGameLayer>();
}
