#include "themes/ruvudarav/RuvudAravJackPotWinLayer.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "store/StoreMessages.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "util/SoundEffectControl.h"

using namespace machine;

void RuvudAravJackPotWinLayer::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RuvudAravJackPotWinLayer::onEnter() {
    RapidCountedWin::onEnter();
    playTimeline("show");
}

void RuvudAravJackPotWinLayer::onCollect() {
    // The ladder paid the win as it was taken from the pool; outside free spins the balance shows it now.
    if (!isFreeSpinning()) {
        sound().playEffectMusic(ResultSteps::kPaySound);
        engine::post(StoreMessage::kBalanceEffect);
        engine::post(StoreMessage::kCountBalanceUp);
    }
}

void RuvudAravJackPotWinLayer::close() {
    if (m_screen) {
        m_screen->jackPotWinCallBack();
    }
    remove();
}
