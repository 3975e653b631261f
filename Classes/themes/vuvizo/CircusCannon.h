#pragma once

#include "engine/actions/Action.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <vector>

class CircusGameLayer;

namespace engine {
class Sprite;
}

/// Vuvizo's cannon: a fixed base and a barrel that turns. The screen queues one aim a target; the cannon
/// turns to each in turn, flashes its muzzle and asks the screen to fire that shot's ball, and then turns
/// back to rest. Made from "CircusBase.ccbi".
class CircusCannon : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr float kEnterRotation = -20;
    static constexpr float kRestRotation = -15;
    static constexpr float kRestSeconds = 0.8f;
    static constexpr float kFirstDelay = 0.3f;
    static constexpr float kAfterShot = 0.5f;
    static constexpr float kBallAfterFlash = 0.2f;
    static constexpr float kShortestTurn = 0.01f;

    static CircusCannon* create(CircusGameLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// Shows the cannon with its entry and a fresh sequence.
    void showCannonAnima();
    /// Starts a fresh sequence: a short pause before the first turn.
    void clearLastInfo();
    /// Appends one shot at a world point: the turn to it, the fire, a pause.
    void setCannonAngleAction(engine::Vec2 aim);
    /// Stops the barrel and runs the sequence, ending with the turn back to rest.
    void startAngleAction();

    /// The barrel's rotation, in degrees, that points at a world point.
    float getAngne(engine::Vec2 point) const;
    /// The muzzle in world space.
    engine::Vec2 getCannonPosWorld() const;
    /// The muzzle's offset within the cannon: in the space of the base's parent.
    engine::Vec2 getDiffCannonBase() const;

    /// How long the barrel takes to turn from `from` to `to` degrees.
    static float turnSeconds(float from, float to);
    /// The steps of the sequence being built, and the shots fired of the running one.
    std::size_t stepCount() const { return m_actionList.size(); }
    int fireCount() const { return m_fireCount; }
    engine::Node* barrel() const { return m_cannonNode.get(); }

private:
    void runBallAnima();
    void playCannonFire();
    void gameLayerFireBall();

    CircusGameLayer* m_owner = nullptr;
    engine::RefPtr<engine::Node> m_cannonCcb;
    engine::RefPtr<engine::Node> m_cannonNode;
    engine::RefPtr<engine::Node> m_ballPosNode;
    engine::RefPtr<engine::Sprite> m_baseSprite;
    std::vector<engine::Action> m_actionList;
    int m_fireCount = 0;
};
