#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Asks whether to leave a machine while holding a prize place in its tournament.
class TournamentTipLeave : public Popup<TournamentTipLeave> {
public:
    static constexpr PopupLayout kLayout{"TournamentTipLeave", "Orchard_TournamentTipLeave"};
    static constexpr const char* kMsgLeave = "tour_leave_game";

    static TournamentTipLeave* create(engine::Node* owner, int id);

    void bind(engine::LayoutBinder& layout) override;

private:
    void buttonClick(engine::Node* button);

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Label> m_prize;
    engine::RefPtr<engine::Label> m_place;
};
