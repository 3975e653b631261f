/*
 * Loads the banner and writes its count, which starts at 1.
 */
#include "themes/ruvudarav/RuvudAravChoiceLayerTitle.h"

#include "engine/scene/Label.h"

#include <fmt/format.h>

RuvudAravChoiceLayerTitle* RuvudAravChoiceLayerTitle::create() {
    return engine::loadLayoutAs<RuvudAravChoiceLayerTitle>("RapidBonusLayerTitle", "RapidBonusLayerTitle");
}

void RuvudAravChoiceLayerTitle::bind(engine::LayoutBinder& layout) {
    layout.member("lab_rewarCount", m_count);
}

void RuvudAravChoiceLayerTitle::onNodeLoaded() {
    // The label is bound by now; without it the call does nothing.
    addSetFsCountLab(1);
}

void RuvudAravChoiceLayerTitle::addSetFsCountLab(int count) {
    if (m_count) {
        m_count->setText(fmt::format("{}", count));
    }
}
