#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardNodes.h"

/// A fold-out panel of the privileges that are left, for the middle of a machine's right edge.
class SpecialPrivilegeLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static SpecialPrivilegeLayer* create(engine::Node* owner = nullptr);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void updateLeftTime();
    void light(bool respin, bool doubleExperience, bool wheels);
    void fold();
    void explain();

    rewards::LabelRef m_respinLabel, m_doubleLabel, m_wheelsLabel;
    rewards::SpriteRef m_respinPicture, m_doublePicture, m_wheelsPicture;
    bool m_isOpen = false;
};
