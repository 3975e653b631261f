#include "themes/ruvudarav/RuvudAravFreeSpinOver.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/GameMainLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {
constexpr int kCountSteps = 20;
constexpr float kCloseDelay = 0.5f;
} // namespace

RuvudAravFreeSpinOver* RuvudAravFreeSpinOver::show(GameMainLayer* screen, std::int64_t totalWin,
                                                   int freeSpins) {
    RuvudAravFreeSpinOver* popup = create(screen);
    if (popup) {
        const engine::Size window = engine::visibleSize();
        popup->setPosition(window.width / 2, window.height / 2);
        machine::rootLayer().addChild(popup);
        popup->setMainLayer(screen);
        popup->initWinInfo(totalWin, freeSpins);
    }
    return popup;
}

void RuvudAravFreeSpinOver::bind(engine::LayoutBinder& layout) {
    layout.member("lab_win_coin", m_winLabel);
    layout.member("lab_win_fs_times", m_spinsLabel);
    bindControl(layout, "menu", m_menu);
    layout.callback("pressBtn", this, &RuvudAravFreeSpinOver::clickCollectBtn);
}

void RuvudAravFreeSpinOver::onEnter() {
    if (m_menu) {
        m_menu->setEnabled(false);
    }
    Popup::onEnter();
    playTimeline("star");
    sound().playEffectMusic("ruvudarav_gameover.mp3");
}

void RuvudAravFreeSpinOver::initWinInfo(std::int64_t totalWin, int freeSpins) {
    m_total = totalWin;
    ResultSteps::showAmount(m_winLabel, 0);
    if (m_spinsLabel) {
        m_spinsLabel->setText(fmt::format("{}", freeSpins));
    }
    // A total below twenty coins counts up a coin a step.
    m_countUp.start({.to = totalWin,
                     .step = totalWin / kCountSteps,
                     .interval = ResultSteps::kCountInterval,
                     .show =
                         [this](std::int64_t value) {
                             sound().playEffectMusic(ResultSteps::kCountSound);
                             ResultSteps::showAmount(m_winLabel, value);
                             m_collectAllowed = true;
                         },
                     .done =
                         [this] {
                             if (m_menu) {
                                 m_menu->setEnabled(true);
                             }
                         }});
}

void RuvudAravFreeSpinOver::clickCollectBtn() {
    if (!std::exchange(m_collectAllowed, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    m_countUp.finish();
    playTimeline("end");
    after(kCloseDelay, [this] { removeLayer(); });
}

void RuvudAravFreeSpinOver::removeLayer() {
    sound().playEffectMusic(ResultSteps::kPaySound);
    // The balance is saved before the copy of the round's win, kept for a launch after a crash, is dropped.
    ResultSteps::payRoundWin(m_total);
    if (m_screen) {
        m_screen->setFsOverEffectChange();
        m_screen->showNewAllEffect();
    }
    ResultSteps::askForInterstitial();
    remove();
}
