/*
 * Shows the two wins of a repeated free-spin round side by side and pays the larger one when it is
 * closed. Both wins stay in the game state while the popup is open; closeLayer reads them, pays,
 * clears them and lets the machine screen go on with its effects.
 */
#include "machine/freespins/results/RespinLayer.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"

using namespace machine;

namespace {

enum class Button { Continue = 1, Close = 2 };

} // namespace

void RespinLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("winCoinFirst", m_firstLabel);
    layout.member("winCoinSecond", m_secondLabel);
    layout.callback("button", this, &RespinLayer::onButton);
}

void RespinLayer::onNodeLoaded() {
    gameState().freeSpin.roundEnded = false;
    ResultSteps::showAmount(m_firstLabel, gameState().getFreeSpinWinCoinFirst());
    ResultSteps::showAmount(m_secondLabel, gameState().getFreeSpinWinCoinSecond());
}

void RespinLayer::onButton(engine::Node* sender) {
    playClickSound();
    // Both buttons do the same; another tag gets the click sound and nothing else.
    if (const Button button{sender->tag()}; button == Button::Continue || button == Button::Close) {
        closeLayer();
    }
}

void RespinLayer::closeLayer() {
    DataCenter& state = gameState();
    // The wins have to be read before they are set to 0 below. Wins of 500 and 800 pay 800, not
    // 1,300.
    ResultSteps::payRoundWin(std::max(state.getFreeSpinWinCoinFirst(), state.getFreeSpinWinCoinSecond()));
    state.freeSpin.repeatRunning = false;
    state.setFreeSpinWinCoinFirst(0);
    state.setFreeSpinWinCoinSecond(0);
    removeFromParent();
    if (auto* screen = dynamic_cast<GameMainLayer*>(opener())) {
        screen->showNewAllEffect();
    }
}
