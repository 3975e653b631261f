/*
 * Shows the win of a free-spin round and pays it after the button is pressed. The win is read from
 * the game state once, when the layout has loaded, so the label, the payment and the odds pool all
 * use the same figure. A press plays the closing timeline and schedules removeLayer, which pays
 * first and then lets the machine screen carry on.
 */
#include "machine/freespins/results/CustomFreeSpinOverLayer.h"
#include "machine/freespins/FreeSpinRow.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"

using namespace machine;

CustomFreeSpinOverLayer* CustomFreeSpinOverLayer::create(GameMainLayer* owner, std::string_view layoutFile,
                                                         std::string_view nodeName) {
    auto* layer = engine::loadLayoutAs<CustomFreeSpinOverLayer>(nodeName, layoutFile);
    if (layer) {
        layer->m_owner = owner;
    }
    return layer;
}

bool CustomFreeSpinOverLayer::getIsAnimationNewNameLevel() {
    return freeSpinRow().fittedFreeSpinResult;
}

void CustomFreeSpinOverLayer::bind(engine::LayoutBinder& layout) {
    layout.member("lab_fs_num", m_countLabel);
    layout.member("lab_fs_win", m_winLabel);
    // The range and the menu are optional, so a theme's layout may leave either out.
    layout.optionalMember("coinlablerangesize", m_range);
    layout.optionalMember("menu", m_menu);
    addControl(m_menu);
    layout.callback("button_star", this, &CustomFreeSpinOverLayer::pressStart);
}

void CustomFreeSpinOverLayer::onNodeLoaded() {
    m_win = gameState().getFreeSpinWinCoinFirst();
    ResultSteps::showAmount(m_winLabel, m_win);
    if (getIsAnimationNewNameLevel()) {
        scaleLabel();
    }
}

void CustomFreeSpinOverLayer::scaleLabel() {
    ResultSteps::scaleLabel(m_win, m_winLabel,
                            {{1'000'000'000'000, 0.65f}, {100'000'000'000, 0.75f}, {10'000'000'000, 0.8f}});
    // This sets the scale outright, so the steps above decide the size only in a layout without a
    // range node. There a win of 200,000,000,000 is shown at 0.75.
    ResultSteps::fitToRange(m_winLabel, m_range);
}

void CustomFreeSpinOverLayer::setFreeSpinTotalCount(int count) {
    setLabel(m_countLabel, DataCenter::changeNumberToString(count));
}

void CustomFreeSpinOverLayer::pressStart() {
    constexpr float kCloseSeconds = 0.5f;
    // Only the first press gets past this. Another one during the closing half second would
    // schedule removeLayer, and with it the payment, again.
    if (std::exchange(m_pressed, true)) {
        return;
    }
    sound().playEffectMusic(freeSpinRow().ownResultButtonSound ? levelKey() + "_buttonclicked_effect.mp3"
                                                               : SoundEffectControl::kClickSound);
    playTimeline(getIsAnimationNewNameLevel() ? "actionframeover" : "quit");
    scheduleOnce(&CustomFreeSpinOverLayer::removeLayer, kCloseSeconds);
}

void CustomFreeSpinOverLayer::removeLayer() {
    sound().playEffectMusic(ResultSteps::kPaySound);
    ResultSteps::payRoundWin(m_win);
    sound().stopBackgroudMusic();
    // The screen is held weakly. If it is gone, the win is still paid and the layer still removed;
    // only the screen's own steps are skipped.
    if (m_owner) {
        m_owner->setFsOverEffectChange();
        m_owner->showNewAllEffect();
    }
    ResultSteps::feedOddsPool(m_win);
    ResultSteps::askForInterstitial();
    removeFromParent();
}
