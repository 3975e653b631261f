#pragma once

#include "engine/layout/Layout.h"

class GameMainLayer;

/// Lights the stars that the machine in play has earned, and opens their popup. It never loses one.
class StarLight : public engine::Node, public engine::LayoutOwner {
public:
    static StarLight* create(GameMainLayer* screen);

    void updateStarLight();

    void bind(engine::LayoutBinder& layout) override;

private:
    void buttonClick();

    engine::WeakPtr<GameMainLayer> m_screen;
    int m_starCount = 0;
};
