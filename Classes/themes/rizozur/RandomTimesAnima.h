#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// A number of free spins that rolls, and settles on the count that was won: 3, 5 or 8.
class RandomTimesAnima : public engine::Layer, public engine::LayoutOwner {
public:
    static RandomTimesAnima* create(engine::Node* owner, int count);

    void setPlayaAniType(int count) { m_playType = count; }
    void playRollTimeAni();
    void removeLayer() { removeFromParent(); }

    void bind(engine::LayoutBinder& layout) override;

private:
    void aniCompletedCallback();

    engine::RefPtr<engine::Sprite> m_countSprite;
    int m_playType = 0;
};
