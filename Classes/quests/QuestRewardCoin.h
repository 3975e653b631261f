#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace engine {
class TextLabel;
}

/// The coin beside a level on the quest map. It waits, glowing, while the level's reward is to be collected,
/// and a tap then opens the popup that pays it; on a level still to play it previews the reward. Its tag is
/// its level's index.
class QuestRewardCoin : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kLayout = "Orchard_QuestCompletedCoin";
    static constexpr const char* kFinalLayout = "Orchard_QuestFinalReward";
    static constexpr float kWidestAmount = 145;

    static QuestRewardCoin* create(engine::Node* owner, std::string_view layout);

    void bind(engine::LayoutBinder& layout) override;

    /// Shows the amount when there is one, and the look of the level's status.
    void initStatus(std::int64_t amount);
    void onPress();

private:
    void addColleceLayer();
    void allowTouch() { m_canTouch = true; }

    engine::RefPtr<engine::TextLabel> m_amount;
    engine::RefPtr<engine::TextLabel> m_shownAmount;
    bool m_canTouch = true;
};
