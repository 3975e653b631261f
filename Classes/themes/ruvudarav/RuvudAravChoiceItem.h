#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/ruvudarav/RuvudAravPickRules.h"

namespace engine {
class Label;
}

/// One hidden item of the pepper pick: its reveal ("RuvudAravChoiceNode1" to "4" by its kind), its spins in
/// "lab_times", and its hit area "touch_layer". The pick tests each touch against every item.
class RuvudAravChoiceItem : public engine::Layer, public engine::LayoutOwner {
public:
    static RuvudAravChoiceItem* create(const RuvudAravPick::Item& item);

    void bind(engine::LayoutBinder& layout) override;

    REPIDFIRE_CHOICE_ITEM getItemType() const { return m_item.kind; }
    int getFsTimes() const { return m_item.spins; }
    engine::Node* hitArea() const { return m_touchLayer; }

    /// Taken at the tap: shows what it hides.
    void playPickAnima();
    /// At the end: an item nobody picked shows what it hid.
    void playOverAnima();
    /// No item of the pick fails: it has nothing to show for it.
    void playFaildAnima() {}

private:
    RuvudAravPick::Item m_item;
    engine::RefPtr<engine::Node> m_touchLayer;
    engine::RefPtr<engine::Label> m_times;
};
