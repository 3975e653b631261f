#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Pays the final reward of a whole quest. A regular quest then sends its lottery tickets and offers the next
/// difficulty; the introductory one simply ends.
class QuestCompletedLayer : public Popup<QuestCompletedLayer> {
public:
    static constexpr PopupLayout kLayout{"QuestCompletedLayer", "Orchard_QuestCompleted"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress();

    engine::RefPtr<engine::Menu> m_collect;
    engine::RefPtr<engine::Label> m_amountLabel, m_tickets;
    std::int64_t m_amount = 0;
};
