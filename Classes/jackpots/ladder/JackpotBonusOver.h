#pragma once

#include "dialogs/CountUp.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The result of a ladder that ended on a jackpot: counts `bonusGameWin` up. It has no button and credits
/// nothing; its game pays, and closes when this one's timeline ends.
class JackpotBonusOver : public engine::Layer, public engine::LayoutOwner {
public:
    /// `jackpot` is the ladder's value for it, 1000 to 1002. The owner is not kept.
    static JackpotBonusOver* create(engine::Node* owner, int jackpot);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void animationCallBack();
    void growNum(std::int64_t shown);

    engine::RefPtr<engine::Node> m_particleHolder;
    engine::RefPtr<engine::Node> m_labelHolder;
    engine::RefPtr<engine::Sprite> m_jackpotSprite;
    engine::RefPtr<engine::Label> m_amountLabel;
    std::int64_t m_total = 0;
    CountUp m_countUp{*this};
};
