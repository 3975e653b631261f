#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Asks whether to leave a machine while holding a prize place in its tournament. The place follows the
/// tournament as it goes on, with the machine's own tournament box beneath: both read the same standing.
/// While the place holds a prize it names that prize; once the field has passed the player out of the prizes
/// it names what the last paid place wins, for climbing back to it. It closes only when the player answers
/// it.
class TournamentTipLeave : public Popup<TournamentTipLeave> {
public:
    static constexpr PopupLayout kLayout{"TournamentTipLeave", "Orchard_TournamentTipLeave"};
    static constexpr const char* kMsgLeave = "tour_leave_game";

    static TournamentTipLeave* create(engine::Node* owner, int id);

    void bind(engine::LayoutBinder& layout) override;

private:
    void buttonClick(engine::Node* button);
    /// The player's place now, and the prize of that place.
    void showPlace();

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Label> m_tip;
    engine::RefPtr<engine::Label> m_prize;
    engine::RefPtr<engine::Label> m_place;
    int m_id = 0;
};
