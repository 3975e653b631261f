#pragma once

#include "engine/layout/Layout.h"

namespace engine {
class Label;
}

/// A speech bubble whose tail points at its position. It posts `StoreMessage::kShowRemindBox` as it goes.
class RemindBoxNode : public engine::Node, public engine::LayoutOwner {
public:
    static RemindBoxNode* create();

    /// Shows the bubble of that name for so long.
    void playAnimation(const std::string& timeline, float seconds);
    /// Closes it early; only the first call acts.
    void disappear();
    /// The amount of the "add_coin" bubble.
    void initCoinNum(std::int64_t coins);

    void bind(engine::LayoutBinder& layout) override;

private:
    std::string m_timeline;
    bool m_isClosing = false;
    engine::RefPtr<engine::Label> m_coins;
};
