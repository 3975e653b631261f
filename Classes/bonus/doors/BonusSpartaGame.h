#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/rules/DoorRound.h"

namespace engine {
class Label;
}

/// The player presses start, opens a chest, and carries its treasure through three stages of doors, each of
/// which adds to it or takes from it.
class BonusSpartaGame : public BonusGameFrame {
public:
    static engine::Scene* scene();
    BonusSpartaGame();
    ~BonusSpartaGame() override;

    void bind(engine::LayoutBinder& layout) override;

private:
    bool setUp() override;
    void observeItems() override;

    void onPressStart();
    void addTreasure();
    void getCoinNum(const engine::Payload& payload);
    void numAction();
    void addEscapeWay();
    void getPercentage(const engine::Payload& payload);
    /// Has every item play the timeline, and goes on to the next stage.
    void fadeOutStage(const char* timeline);
    void removeSpecialChildren();
    void setLableStr();
    void gameOver();

    DoorRound m_round;
    bool m_hasStarted = false;
    std::vector<engine::Vec2> m_doorSlots;
    std::vector<engine::Vec2> m_treasureSlots;
    engine::RefPtr<engine::Node> m_posNode;
    engine::RefPtr<engine::Node> m_startPosNode;
    engine::RefPtr<engine::Label> m_treasureLabel;
};
