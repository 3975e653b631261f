#pragma once

#include "engine/layout/Layout.h"

#include <array>

namespace engine {
class Label;
}

/// Keeps a layout's "lab_mini", "lab_minor", "lab_major" and "lab_grand" on the jackpots of the machine in
/// play, at the chosen bet. Keep it as a member, `JackpotLabels m_jackpots{*this};`, and pass on `bind`.
class JackpotLabels {
public:
    explicit JackpotLabels(engine::Node& owner) : m_owner(owner) {}

    /// Fills the labels, and from then on does so ten times a second while the owner is on stage.
    void bind(engine::LayoutBinder& layout);

private:
    void updateJackpotData();

    engine::Node& m_owner;
    std::array<engine::RefPtr<engine::Label>, 4> m_labels;
};
