#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Asks whether to leave a machine while holding a prize place in its tournament. The place and its prize
/// follow the tournament as it goes on, with the machine's own tournament box beneath: both read the same
/// standing, until the place holds no prize: from then on it keeps the last place that held one. It closes
/// only when the player answers it.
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
    /// The standing has changed: the new place, while it holds a prize.
    void followPlace();

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Label> m_prize;
    engine::RefPtr<engine::Label> m_place;
    int m_id = 0;
    bool m_following = true;
};
