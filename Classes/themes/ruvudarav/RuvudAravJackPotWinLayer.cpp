#include "themes/ruvudarav/RuvudAravJackPotWinLayer.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "store/StoreMessages.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

using namespace machine;

namespace {
constexpr int kCountSteps = 20;
constexpr float kCloseDelay = 0.5f;
} // namespace

void RuvudAravJackPotWinLayer::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RuvudAravJackPotWinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("lab_win_coin", m_winLabel);
    layout.member("lab_win_fs_times", m_countLabel);
    bindControl(layout, "menu", m_menu);
    layout.callback("pressBtn", this, &RuvudAravJackPotWinLayer::clickCollectBtn);
}

void RuvudAravJackPotWinLayer::onEnter() {
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    Popup::onEnter();
    playTimeline("show");
}

void RuvudAravJackPotWinLayer::initWinInfo(std::int64_t win, int count) {
    m_win = win;
    ResultSteps::showAmount(m_winLabel, 0);
    if (m_countLabel) {
        m_countLabel->setText(fmt::format("{}", count));
    }
    // A win below twenty coins counts up a coin a step.
    m_countUp.start({.to = win,
                     .step = win / kCountSteps,
                     .interval = ResultSteps::kCountInterval,
                     .show =
                         [this](std::int64_t value) {
                             sound().playEffectMusic(ResultSteps::kCountSound);
                             ResultSteps::showAmount(m_winLabel, value);
                             m_armed = true;
                         },
                     .done =
                         [this] {
                             if (m_menu) {
                                 m_menu->setEnabled(true);
                             }
                         }});
}

void RuvudAravJackPotWinLayer::clickCollectBtn() {
    if (!std::exchange(m_armed, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    m_countUp.finish();
    playTimeline("remove");
    // The ladder paid the win as it was taken from the pool; outside free spins the balance shows it now.
    if (!isFreeSpinning()) {
        sound().playEffectMusic(ResultSteps::kPaySound);
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    }
    after(kCloseDelay, [this] { removeLayer(); });
}

void RuvudAravJackPotWinLayer::removeLayer() {
    if (m_screen) {
        m_screen->jackPotWinCallBack();
    }
    remove();
}
