#pragma once

#include "engine/layout/Layout.h"
#include "tables/JackpotType.h"

#include <array>
#include <cstdint>

namespace engine {
class Label;
}

/// The four pools of a link machine, shown on the labels tagged 102 (Grand), 103 (Major), 104 (Minor) and
/// 105 (Mini) of the panel that is a child of "jackpotLayer", at the bet in play, ten times a second while
/// the owner is on stage. Keep it as a member and `attach` it once the layout is bound.
class LinkJackpotLabels {
public:
    struct Look {
        /// The panel's tag under "jackpotLayer" (101 on a machine whose panel is laid out so).
        int panelTag = 106;
        /// The widest each label may be, Grand to Mini, as laid out; 0: no limit. A wider one is scaled down
        /// to it.
        std::array<float, 4> widest{};
        /// A fixed scale of every label, across and up; 0 across: none. A label that would show wider than
        /// `widest` at it narrows to `widest` and keeps its height: a pack whose pool font is drawn large
        /// shows it squeezed.
        engine::Vec2 scale{};
        /// The scale of a tier's label by the pools in play (indexed by tier, Mini to Grand), within
        /// `widest`; null: by `scale` or `widest`.
        float (*scaleOf)(JACKPOT_TYPE tier, const std::array<std::int64_t, 4>& pools) = nullptr;
    };
    static constexpr int kGrandTag = 102;

    LinkJackpotLabels(engine::Node& owner, Look look) : m_owner(owner), m_look(look) {}
    LinkJackpotLabels(const LinkJackpotLabels&) = delete;
    LinkJackpotLabels& operator=(const LinkJackpotLabels&) = delete;
    ~LinkJackpotLabels();

    /// Finds the labels under `jackpotLayer`, fills them and keeps them filled; nothing for a null layer.
    void attach(engine::Node* jackpotLayer);
    /// The panel, while attached.
    engine::Node* panel() const { return m_panel; }
    /// The first node tagged so on the panel, however deep its frames lay it; null when none or detached.
    engine::Node* onPanel(int tag) const;
    /// The label of a tier, Mini (0) to Grand (3), or null.
    engine::Label* label(int tier) const;

private:
    void updateJackpotData();

    engine::Node& m_owner;
    Look m_look;
    engine::WeakPtr<engine::Node> m_panel;
    /// Grand to Mini, as tagged.
    std::array<engine::WeakPtr<engine::Label>, 4> m_labels;
    /// Each label's scale in its layout, which every scale above is a share of: a figure laid out narrower
    /// than its font stays so.
    std::array<engine::Vec2, 4> m_laidOut;
};
