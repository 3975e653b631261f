/*
 * Shows a free spin round's total and pays it when the popup closes. The counting and the collect
 * button come from RapidCountedWin.
 */
#include "themes/ruvudarav/RuvudAravFreeSpinOver.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/screen/GameMainLayer.h"
#include "util/SoundEffectControl.h"

RuvudAravFreeSpinOver* RuvudAravFreeSpinOver::show(GameMainLayer* screen, std::int64_t totalWin,
                                                   int freeSpins) {
    RuvudAravFreeSpinOver* popup = create(screen);
    if (popup) {
        const engine::Size window = engine::visibleSize();
        popup->setPosition(window.width / 2, window.height / 2);
        // Added to the scene before the count starts, so that onEnter's turning off of the menu
        // comes first.
        machine::rootLayer().addChild(popup);
        popup->setMainLayer(screen);
        popup->initWinInfo(totalWin, freeSpins);
    }
    return popup;
}

void RuvudAravFreeSpinOver::onEnter() {
    RapidCountedWin::onEnter();
    playTimeline("star");
    sound().playEffectMusic("ruvudarav_gameover.mp3");
}

void RuvudAravFreeSpinOver::close() {
    sound().playEffectMusic(ResultSteps::kPaySound);
    // The balance is saved before the copy of the round's win, kept for a launch after a crash, is dropped.
    ResultSteps::payRoundWin(win());
    // Only the screen's own steps depend on it still being there; the win has been paid by now
    // either way.
    if (m_screen) {
        m_screen->setFsOverEffectChange();
        m_screen->showNewAllEffect();
    }
    ResultSteps::askForInterstitial();
    remove();
}
