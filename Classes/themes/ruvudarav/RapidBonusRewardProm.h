#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// The content of the pick's reward popup: the free spins, the win multiplier and the scatters shown; the
/// timeline "idle%d" decides which of them are seen.
class RapidBonusRewardProm : public engine::Layer, public engine::LayoutOwner {
public:
    static RapidBonusRewardProm* create();

    void bind(engine::LayoutBinder& layout) override;

    void setRewardInfo(int freeSpins, int winMultiple, int scatter);
    void playAnima(int n);

private:
    engine::RefPtr<engine::Label> m_scatter;
    engine::RefPtr<engine::Label> m_multiplier;
    engine::RefPtr<engine::Label> m_freeSpins;
};
