#pragma once

#include "engine/layout/Layout.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// What the row and the toast of a daily task both show: its icon, description and reward.
class TaskCard : public engine::Node, public engine::LayoutOwner {
public:
    void bind(engine::LayoutBinder& layout) override;

protected:
    void showTask(int index, float descriptionWidth);

    engine::RefPtr<engine::Label> m_description;

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::Label> m_reward;
};
