/*
 * Loads a panel from its layout and writes a whole number into the label that the layout binds.
 */
#include "themes/retired/voltaic/BonusVoltaicReward.h"

#include "engine/scene/Label.h"

#include <fmt/format.h>

BonusVoltaicReward* BonusVoltaicReward::create(engine::Node* /*owner*/) {
    // Registered before the load, so that the reader can build the "bonus_reward" node as this
    // class.
    engine::registerLoader("bonus_reward", BonusVoltaicRewardLayerLoader());
    return engine::loadLayout<BonusVoltaicReward>("Voltaicjiesuan.ccbi");
}

void BonusVoltaicReward::bind(engine::LayoutBinder& layout) {
    layout.member("voltaic_lable", m_label);
}

void BonusVoltaicReward::setMultyLabel(int count) {
    if (m_label) {
        m_label->setText(fmt::format("{}", count));
    }
}
