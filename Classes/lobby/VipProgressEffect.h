#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// "+ 50": VIP points on their way to a VIP bar.
class VipProgressEffect : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kClassName = "VipProgressEffect";
    static constexpr const char* kFile = "VipProgressEffect";

    /// Null when the layout is missing.
    static VipProgressEffect* create(int points);

    void bind(engine::LayoutBinder& layout) override;
    /// Shows the points; later changes are not followed.
    void showPoints(int points);

private:
    engine::RefPtr<engine::Label> m_points;
};
