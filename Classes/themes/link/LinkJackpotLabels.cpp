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
        m_labels[index] =
            dynamic_cast<engine::Label*>(findTagged(*m_panel, kGrandTag + static_cast<int>(index)));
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
        const float widest = m_look.widest[JACKPOT_GRAND - tier];
        if (m_look.scaleOf) {
            // Never wider than the panel allows.
            const float scale = m_look.scaleOf(static_cast<JACKPOT_TYPE>(tier), pools);
            shown->setScale(widest > 0 && shown->width() * scale > widest ? widest / shown->width() : scale);
        } else if (m_look.scale.x > 0) {
            const float across = m_look.scale.x;
            shown->setScale(widest > 0 && shown->width() * across > widest ? widest / shown->width() : across,
                            m_look.scale.y);
        } else if (widest > 0) {
            shown->setScale(shown->width() > widest ? widest / shown->width() : 1.0f);
        }
    }
}
