#pragma once

#include "bonus/BonusItem.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A fish that hides a value, in total bets.
class BonusFishNode : public BonusItem {
public:
    /// Posted when a fish has shown its value: the first by the picked fish only.
    static constexpr const char* kUpdateLabels = "updateFishLable";
    static constexpr const char* kShowOthers = "showOtherFish";

    /// Each row, 0 to 3, has its own kind of fish. Null when its layout cannot be read.
    static BonusFishNode* create(int row, int fishReward, int lines);
    BonusFishNode(int fishReward, int lines) : m_fishReward(fishReward), m_lines(lines) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    int getFishReward() const { return m_fishReward; }
    void playIdleAction();
    void playIdleActionDelayTime(float delay);
    /// Catches the fish, unless it is caught already, and shows its value a second later.
    void playCatchFishAction();

private:
    void open() override;
    void playShowCoin();
    void showCoinActionCallBack();

    int m_fishReward;
    int m_lines;
    bool m_isCaught = false;
    bool m_isSelected = false;
    engine::RefPtr<engine::Sprite> m_coins;
    engine::RefPtr<engine::Label> m_coinNum;
};
