/*
 * Fills in the numbers of the rotary feature: the sector values on its numbered wheels, and the
 * win on the panel that announces it.
 */
#include "machine/setpieces/layers/RotaryWheels.h"

#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

void labelRotarySectors(engine::LayoutBinder& layout, const rotary::Sectors& values) {
    std::array<engine::WeakPtr<engine::Label>, rotary::kSegments> labels;
    layout.members("label_{}", labels);
    for (std::size_t sector = 0; sector < labels.size(); ++sector) {
        // A label that the layout lacks is skipped without shifting the others, so values[3] still
        // lands on label_3.
        if (labels[sector]) {
            labels[sector]->setText(std::to_string(values[sector]));
        }
    }
}

VavevoRotaryBonusAnima* VavevoRotaryBonusAnima::create(std::int64_t win) {
    auto* panel =
        engine::loadLayoutAs<VavevoRotaryBonusAnima>("VavevoRotaryBonus", "VavevoRotaryBonusWin.ccbi");
    // The sound goes with the number: a panel without its label is still returned, but silent.
    if (panel && panel->m_win) {
        panel->m_win->setText(DataCenter::changeNumToString(win));
        sound().playEffectMusic("Orchard_five_of_kind.mp3");
    }
    return panel;
}

void VavevoRotaryBonusAnima::bind(engine::LayoutBinder& layout) {
    layout.member("lab_win", m_win);
}
