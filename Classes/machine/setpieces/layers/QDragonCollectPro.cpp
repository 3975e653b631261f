/*
 * Shows the banked coins as the popup loads and turns the pressed button into a call on the meter
 * that opened it. The popup takes itself down before the meter acts.
 */
#include "machine/setpieces/layers/QDragonCollectPro.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/setpieces/layers/ColectProgress.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"

void QDragonCollectPro::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("winCoinNum", m_winCoinNum);
    layout.callback("button", this, &QDragonCollectPro::onPress);
}

void QDragonCollectPro::onNodeLoaded() {
    if (m_winCoinNum) {
        m_winCoinNum->setText(
            DataCenter::changeNumToString(UserDataCenter::ShareUserDataCenter()->getQDragonColectGold()));
    }
}

void QDragonCollectPro::onPress(engine::Node* sender) {
    // A tag other than Collect counts as Later. An opener that is no ColectProgress gets neither
    // call.
    const bool collects = Button{sender->tag()} == Button::Collect;
    remove();
    if (auto* meter = dynamic_cast<ColectProgress*>(opener())) {
        collects ? meter->colectCoin() : meter->removeCollectPro();
    }
}
