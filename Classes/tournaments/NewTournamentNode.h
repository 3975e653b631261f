#pragma once

#include "engine/layout/Layout.h"

namespace engine {
class Label;
}

/// A tournament's card, which keeps its pool, players and time up to date. Each has a layout of its own.
class NewTournamentNode : public engine::Node, public engine::LayoutOwner {
public:
    static NewTournamentNode* create(int id);

    void bind(engine::LayoutBinder& layout) override;

private:
    void follow(int id);
    void updateLeftTime();
    void updatePrizePool();
    void updateRobotNum();

    int m_id = 0;
    engine::RefPtr<engine::Label> m_pool;
    engine::RefPtr<engine::Label> m_players;
    engine::RefPtr<engine::Label> m_timeLeft;
};
