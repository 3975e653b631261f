#include "themes/ruvudarav/RuvudAravWinFreeSpin.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {
constexpr float kTouchesAfter = 0.8f;
constexpr float kCloseDelay = 0.5f;
} // namespace

void RuvudAravWinFreeSpin::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RuvudAravWinFreeSpin::bind(engine::LayoutBinder& layout) {
    layout.member("lab_win_fs_times", m_spins);
    bindControl(layout, "menu", m_menu);
    layout.callback("pressBtn", this, &RuvudAravWinFreeSpin::clickCollectBtn);
}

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
    after(kTouchesAfter, [this] { m_touchAllowed = true; });
}

void RuvudAravWinFreeSpin::clickCollectBtn() {
    if (!std::exchange(m_touchAllowed, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    playTimeline("end");
    after(kCloseDelay, [this] { removeLayer(); });
}

void RuvudAravWinFreeSpin::removeLayer() {
    if (m_screen) {
        m_screen->updateFsTimes();
    }
    remove();
}
