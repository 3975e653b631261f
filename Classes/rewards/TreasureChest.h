#pragma once

#include "engine/layout/Layout.h"

/// A chest that plays a rewarded video and disappears; once a run.
class TreasureChest : public engine::Node, public engine::LayoutOwner {
public:
    static TreasureChest* create(engine::LayoutOwner* owner = nullptr);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress();

    bool m_isPressed = false;
};
