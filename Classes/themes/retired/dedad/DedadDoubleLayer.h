#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <array>

/// Dedad's multiplier badge over the reels in free spins: the badges x1 to x5 of its layout
/// ("Socre_Dedad_Double.ccbi"), one shown at a time for two seconds.
class DedadDoubleLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kBadges = 5;

    /// Null when the layout cannot be read. The owner is not handed to the reader.
    static DedadDoubleLayer* create(engine::Node* owner);

    /// Binding a badge hides every earlier one: after loading, the last bound alone may show.
    void bind(engine::LayoutBinder& layout) override;

    /// Shows badge n (x5 for 5 or more) with its sound and timeline, and hides it after two seconds; nothing
    /// for 0 or less.
    void playAnimationById(int n);
    void hideSelf();

    /// The badge shown, 1 to 5, or 0.
    int shownBadge() const;

private:
    std::array<engine::RefPtr<engine::Node>, kBadges> m_badges;
};

using DedadDoubleLayerLoader = engine::Loader<DedadDoubleLayer>;
