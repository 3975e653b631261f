/*
 * Builds one item of the pick from the layout for its kind and plays its reveal, either when taken
 * or at the end.
 */
#include "themes/ruvudarav/RuvudAravChoiceItem.h"

#include "engine/scene/Label.h"

#include <fmt/format.h>

RuvudAravChoiceItem* RuvudAravChoiceItem::create(const RuvudAravPick::Item& item) {
    const std::string name = fmt::format("RuvudAravChoiceNode{}", RuvudAravPick::revealLayout(item));
    auto* node = engine::loadLayoutAs<RuvudAravChoiceItem>(name, name);
    if (node) {
        // The item is copied in, so its kind and spins can be read even when its layout has no
        // label for them.
        node->m_item = item;
        if (node->m_times) {
            node->m_times->setText(fmt::format("{}", item.spins));
        }
    }
    return node;
}

void RuvudAravChoiceItem::bind(engine::LayoutBinder& layout) {
    layout.member("touch_layer", m_touchLayer);
    layout.optionalMember("lab_times", m_times);
}

void RuvudAravChoiceItem::playPickAnima() {
    // Made visible first, since a timeline on a hidden node would not be seen.
    setVisible(true);
    playTimeline("actionframe");
}

void RuvudAravChoiceItem::playOverAnima() {
    setVisible(true);
    playTimeline("actionframe2");
}
