#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// The free spins that Voltaic's planted scatters add, on a panel of its own ("Voltaicjiesuan.ccbi" read as
/// "bonus_reward"). The screen shows the same layout as its free-spin counter instead, so nothing opens this.
class BonusVoltaicReward : public engine::Layer, public engine::LayoutOwner {
public:
    /// Null when the layout cannot be read. The owner is not handed to the reader.
    static BonusVoltaicReward* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void setMultyLabel(int count);

private:
    engine::RefPtr<engine::Label> m_label;
};

using BonusVoltaicRewardLayerLoader = engine::Loader<BonusVoltaicReward>;
