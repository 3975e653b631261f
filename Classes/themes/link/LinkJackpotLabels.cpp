/*
 * Keeps the four jackpot labels of a panel filled with the pools' current values and scaled to
 * fit. attach finds the labels, notes the scale each has in the layout and starts a repeating
 * update; each update reads the pools, writes the texts and works out the scales from the noted
 * ones.
 */
#include "themes/link/LinkJackpotLabels.h"

#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "state/AmountText.h"

namespace {

constexpr float kInterval = 0.1f;
constexpr const char* kUpdateKey = "link_jackpot_labels";

/// The first node tagged so under `node`, however deep: a panel lays its labels out in frames.
engine::Node* findTagged(const engine::Node& node, int tag) {
    for (const auto& child : node.children()) {
        if (child->tag() == tag) {
            return child.get();
        }
        // A child's whole subtree is searched before its next sibling, and the starting node
        // itself isn't tested.
        if (engine::Node* found = findTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

LinkJackpotLabels::~LinkJackpotLabels() {
    m_owner.unschedule(kUpdateKey);
}

void LinkJackpotLabels::attach(engine::Node* jackpotLayer) {
    m_panel = jackpotLayer ? jackpotLayer->child<engine::Node>(m_look.panelTag) : nullptr;
    if (!m_panel) {
        return;
    }
    for (std::size_t index = 0; index < m_labels.size(); ++index) {
        // A missing tag or a node of another kind gives null, and updates skip that tier.
        m_labels[index] =
            dynamic_cast<engine::Label*>(findTagged(*m_panel, kGrandTag + static_cast<int>(index)));
        // Must be read before the first update, which can change the scale.
        if (const engine::Label* shown = m_labels[index]) {
            m_laidOut[index] = {shown->scaleX(), shown->scaleY()};
        }
    }
    updateJackpotData();
    m_owner.schedule(kUpdateKey, kInterval, [this] { updateJackpotData(); });
}

engine::Node* LinkJackpotLabels::onPanel(int tag) const {
    return m_panel ? findTagged(*m_panel, tag) : nullptr;
}

engine::Label* LinkJackpotLabels::label(int tier) const {
    return tier >= JACKPOT_MINI && tier <= JACKPOT_GRAND ? m_labels[JACKPOT_GRAND - tier].get() : nullptr;
}

void LinkJackpotLabels::updateJackpotData() {
    JackPotCenter& center = *JackPotCenter::getInstance();
    std::array<std::int64_t, 4> pools{};
    // All four are read first because scaleOf gets the whole set for each label.
    for (int tier = JACKPOT_GRAND; tier >= JACKPOT_MINI; --tier) {
        pools[static_cast<std::size_t>(tier)] =
            center.valueInPlay(machine::levelKey(), static_cast<JACKPOT_TYPE>(tier));
    }
    for (int tier = JACKPOT_GRAND; tier >= JACKPOT_MINI; --tier) {
        engine::Label* shown = label(tier);
        if (!shown) {
            continue;
        }
        shown->setText(AmountText::changeNumToString(pools[static_cast<std::size_t>(tier)]));
        const std::size_t index = static_cast<std::size_t>(JACKPOT_GRAND - tier);
        const float widest = m_look.widest[index];
        const engine::Vec2 laidOut = m_laidOut[index];
        const float width = shown->width() * laidOut.x;
        // Never wider than the panel allows.
        const auto within = [&](float scale) {
            // With a width of 250 and a widest of 200, scale 1 becomes 200 / 250 = 0.8; a width of
            // 150 keeps 1.
            return widest > 0 && width * scale > widest ? widest / width : scale;
        };
        if (m_look.scaleOf) {
            const float scale = within(m_look.scaleOf(static_cast<JACKPOT_TYPE>(tier), pools));
            shown->setScale(laidOut.x * scale, laidOut.y * scale);
        } else if (m_look.scale.x > 0) {
            shown->setScale(laidOut.x * within(m_look.scale.x), laidOut.y * m_look.scale.y);
        } else if (widest > 0) {
            // A label that fits goes back to its laid-out scale, so a shrink ends when the figure
            // gets shorter.
            const float scale = within(1.0f);
            shown->setScale(laidOut.x * scale, laidOut.y * scale);
        }
    }
}
