/*
 * Loads a small layout node and writes the amount into its label, giving null, with no text set,
 * when the layout does not load.
 */
#include "lobby/VipProgressEffect.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"

#include <fmt/format.h>

VipProgressEffect* VipProgressEffect::create(int points) {
    auto* effect = engine::loadLayoutAs<VipProgressEffect>(kClassName, kFile);
    if (effect) {
        effect->showPoints(points);
    }
    return effect;
}

void VipProgressEffect::bind(engine::LayoutBinder& layout) {
    layout.member("add_ponits", m_points);
}

void VipProgressEffect::showPoints(int points) {
    setLabel(m_points, fmt::format("+ {}", points));
}
