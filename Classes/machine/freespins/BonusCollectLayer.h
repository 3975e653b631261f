#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

/// The meter that shows how many bonus symbols have been collected. It keeps a count of its own, from 0.
class BonusCollectLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static BonusCollectLayer* create();

    /// Adds to the count.
    void haveBonus(int symbols);
    /// Shows a number, and leaves the count as it is.
    void setBonus(int shown);
    void haveNoBonus();
    void runActionFrame2() { playTimeline("actionframe2"); }
    /// Where collected symbols fly to.
    engine::Node* numberLabel() const { return m_number; }

    void bind(engine::LayoutBinder& layout) override { layout.member("bonusnum", m_number); }
    void onNodeLoaded() override;

private:
    int m_count = 0;
    engine::RefPtr<engine::Label> m_number;
};
