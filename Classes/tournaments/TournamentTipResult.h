#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// The place and prize of a finished tournament, to collect or to take to the multiplier wheel.
class TournamentTipResult : public Popup<TournamentTipResult> {
public:
    static constexpr PopupLayout kLayout{"TournamentTipResult", "Orchard_TournamentTipResult"};

    /// For a stored result. `owner` is the machine screen, or the list of results.
    static TournamentTipResult* create(engine::Node* owner, int rowId);
    /// On a machine it cannot be closed without taking the prize.
    void setisGameLayer(bool onMachine);

    void bind(engine::LayoutBinder& layout) override;

private:
    void showResult(int rowId);
    void buttonClick(engine::Node* button);
    void collect();
    void openWheel();
    bool showTaskCompleted(float liftOverList);

    int m_rowId = 0;
    std::int64_t m_reward = 0;
    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Node> m_closeButton;
    engine::RefPtr<engine::Node> m_wheelBadge;
    engine::RefPtr<engine::Label> m_wheelCount;
    engine::RefPtr<engine::Label> m_win;
    engine::RefPtr<engine::Label> m_place;
    engine::RefPtr<engine::Label> m_suffix;
};
