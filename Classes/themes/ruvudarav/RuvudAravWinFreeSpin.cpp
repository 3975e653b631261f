/*
 * Shows how many free spins were won again and, on closing, tells the screen to update its count.
 */
#include "themes/ruvudarav/RuvudAravWinFreeSpin.h"

#include "engine/scene/Label.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {
constexpr float kTouchesAfter = 0.8f;
} // namespace

void RuvudAravWinFreeSpin::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RuvudAravWinFreeSpin::bind(engine::LayoutBinder& layout) {
    layout.member("lab_win_fs_times", m_spins);
    bindButton(layout);
}

// The label exists only after bind(); a number given earlier is kept in m_shown but not written.
void RuvudAravWinFreeSpin::initWinInfo(int freeSpins) {
    m_shown = freeSpins;
    if (m_spins) {
        m_spins->setText(fmt::format("{}", freeSpins));
    }
}

void RuvudAravWinFreeSpin::onEnter() {
    Popup::onEnter();
    playTimeline("star");
    sound().playEffectSound("ruvudarav_in_freespin_fs.mp3");
    allowTouchAfter(kTouchesAfter);
}

void RuvudAravWinFreeSpin::close() {
    // The screen is held weakly and may be gone. It is told before remove(), while this popup is
    // still in place.
    if (m_screen) {
        m_screen->updateFsTimes();
    }
    remove();
}
