/*
 * Counts a win up in its label and lets the player collect it. onEnter turns the menu off,
 * initWinInfo starts the count, and its end turns the menu on; a collect then ends the count, runs
 * the popup's own hooks and closes it after a delay.
 */
#include "themes/ruvudarav/RapidCountedWin.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/freespins/results/ResultSteps.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>
#include <utility>

namespace {
constexpr int kCountSteps = 20;
constexpr float kCloseDelay = 0.5f;
} // namespace

void RapidCountedWin::bind(engine::LayoutBinder& layout) {
    layout.member("lab_win_coin", m_winLabel);
    layout.member("lab_win_fs_times", m_countLabel);
    bindControl(layout, "menu", m_menu);
    layout.callback("pressBtn", this, &RapidCountedWin::clickCollectBtn);
}

void RapidCountedWin::onEnter() {
    if (m_menu) {
        // Must come before the count ends: entering later would turn off a menu that nothing turns
        // on again.
        m_menu->setEnabled(false);
    }
    CustomerLayer::onEnter();
}

void RapidCountedWin::initWinInfo(std::int64_t win, int count) {
    // Kept apart from the running value, so win() gives the whole amount at any point of the
    // count.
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
                             m_collectReady = true;
                         },
                     .done =
                         [this] {
                             if (m_menu) {
                                 m_menu->setEnabled(true);
                             }
                         }});
}

void RapidCountedWin::clickCollectBtn() {
    // A tap before the first step has been shown finds the flag false and is dropped.
    if (!std::exchange(m_collectReady, false)) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    m_countUp.finish();
    playTimeline(closingTimeline());
    onCollect();
    after(kCloseDelay, [this] { close(); });
}
