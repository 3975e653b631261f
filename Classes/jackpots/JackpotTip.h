#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// A small banner: the bet plays for the jackpots, or which total bet would.
class JackpotTip : public engine::Layer, public engine::LayoutOwner {
public:
    static JackpotTip* create(bool unlocked, int baseBetIndex);

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::RefPtr<engine::Label> m_betLabel;
};
