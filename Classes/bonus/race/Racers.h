#pragma once

#include "bonus/BonusItem.h"

#include <memory>

/// A racer that the player can back; a backed one shows its highlight.
class Racer : public BonusItem {
public:
    void bind(engine::LayoutBinder& layout) override;

    int getRank() const { return m_racerRank; }
    void setRank(int rank) { m_racerRank = rank; }

private:
    void open() override;

    engine::RefPtr<engine::Node> m_selected;
    int m_racerRank = 0;
};

/// Hops to the right by random lengths, and posts its tag when it passes the finish.
class Kangaroo : public Racer {
public:
    static constexpr const char* kArrived = "kangaroo_rank";

    static Kangaroo* create(float finishX);
    explicit Kangaroo(float finishX) : m_finishX(finishX) {}

    void bind(engine::LayoutBinder& layout) override;
    /// It hops on, past the finish too, until its actions are stopped; but it goes no further than just past
    /// the line, where it hops on the spot, so that it stays on the course on any window.
    void startRace();

private:
    void kangarooJump();
    void kangarooMove();
    void kangarooWait();
    void ensurePos();

    float m_finishX;
    bool m_hasArrived = false;
    bool m_hopSoundMuted = false;
};

/// Hops along a path, and then onto the best place that is still free.
class PenguinNode : public Racer {
public:
    static constexpr const char* kReady = "penguin_can_touch";
    /// Posted when the last penguin has landed.
    static constexpr const char* kRaceOver = "penguin_rank";
    static constexpr int kPlaces = 6;

    /// The places not yet taken, the best first; the penguins of a race share them.
    using EndPoints = std::shared_ptr<std::vector<engine::Vec2>>;

    static PenguinNode* create();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void initJumpWay(std::vector<engine::Vec2> wayPoints, EndPoints endPoints);
    void penguinMove();

private:
    void showIdle();
    void hopTo(engine::Vec2 target, void (PenguinNode::*onLanding)());
    void penguinWait();
    void junmpOver();
    void updateZOrder();

    std::vector<engine::Vec2> m_wayPoints;
    std::size_t m_nextWayPoint = 0;
    EndPoints m_endPoints;
};
