#pragma once

#include "engine/scene/Node.h"

/// The player's piece. It hops where it is told, and decides nothing.
class SnakeLadderChessMan : public engine::Node {
public:
    using Done = std::function<void()>;
    enum class Walk { Plain, Ladder, Snake };

    static float hopSeconds();

    bool init() override;

    /// One hop of a roll.
    void jumpToPos(engine::Vec2 target, Done done);
    /// Along a ladder or a snake, in as many hops as the distance takes.
    void moveToPos(engine::Vec2 target, Walk kind, Done done);
    /// Posts SnakeMessage::kPieceStopped when the glow has ended.
    void glow();

private:
    void requestHeadIcon();
    void hopTo(engine::Vec2 target, int hops, Walk kind, Done done);

    engine::RefPtr<engine::Node> m_figure;
};
