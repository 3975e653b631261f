/*
 * Shows the win of a feature and announces when the banner closes, without touching the balance. A
 * press on the button and the timer started by setAutoRemove both end in removeSelf, which posts
 * the closing message and removes the layer.
 */
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/FreeSpinRow.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"

CustomRespinWinLayer* CustomRespinWinLayer::create(engine::Node* /*owner*/, std::string_view layoutFile,
                                                   std::string_view nodeName) {
    return engine::loadLayoutAs<CustomRespinWinLayer>(nodeName, layoutFile);
}

void CustomRespinWinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("winnum", m_winLabel);
    // A layout may have no menu; such a banner can be closed by setAutoRemove instead.
    layout.optionalMember("menu", m_menu);
    addControl(m_menu);
    layout.callback("button_star", this, &CustomRespinWinLayer::pressStart);
}

void CustomRespinWinLayer::setWinNum(std::int64_t win) {
    ResultSteps::showAmount(m_winLabel, win);
    if (freeSpinRow().narrowResultLabels) {
        ResultSteps::scaleLabel(
            win, m_winLabel, {{1'000'000'000'000, 0.65f}, {100'000'000'000, 0.75f}, {1'000'000'000, 0.8f}});
    }
}

void CustomRespinWinLayer::pressStart() {
    // Repeated presses while "quit" is playing are dropped.
    if (std::exchange(m_pressed, true)) {
        return;
    }
    playClickSound();
    // If the row has no closing animation, or "quit" can't be played, there is no timeline end to
    // wait for, so the layer goes at once.
    if (freeSpinRow().animatedRespinWin && playTimeline("quit")) {
        onTimelineEnd([this] { removeSelf(); });
    } else {
        removeSelf();
    }
}

void CustomRespinWinLayer::removeSelf() {
    engine::post(FeatureMessage::kRespinWinClosed);
    removeFromParent();
}
