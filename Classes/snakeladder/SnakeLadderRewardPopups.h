// The popups of chests and of a cleared board. Each credits its prize as it is given the amount, so leaving
// it uncollected loses nothing.
#pragma once

#include "dialogs/CountUp.h"
#include "snakeladder/SnakeLadderPopup.h"

/// Counts an amount up from the power of ten below it.
class SnakeLadderCountingPopup : public SnakeLadderPopup {
protected:
    void countTo(std::int64_t amount);

    engine::RefPtr<engine::Label> m_amount;

private:
    CountUp m_countUp{*this};
};

/// Pays coins, and lets them fly when they are collected.
class SnakeLadderCoinPopup : public SnakeLadderCountingPopup {
public:
    void setCoinNum(std::int64_t coins);
    void bind(engine::LayoutBinder& layout) override;

protected:
    virtual void onCollected() = 0;

private:
    const char* entrySound() const override { return "reward1.mp3"; }
    void buttonClicked(SnakeButton button) override;

    engine::RefPtr<engine::Node> m_coinFlight;
};

class SnakeLadderClearanceLayer : public Popup<SnakeLadderClearanceLayer, SnakeLadderCoinPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderClearanceLayer", "SnakeLadder/SnakeLadder_jiesuan2"};

private:
    void onCollected() override;
};

class SnakeLadderChestCoinRewardLayer : public Popup<SnakeLadderChestCoinRewardLayer, SnakeLadderCoinPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderChestCoinRewardLayer",
                                         "SnakeLadder/SnakeLadder_jiesuan3"};

    enum class Source { Chest = 0, AllBoards = 1 };
    void setCoinSource(Source source) { m_source = source; }

private:
    void onCollected() override;

    Source m_source = Source::Chest;
};

class SnakeLadderChestRollRewardLayer : public Popup<SnakeLadderChestRollRewardLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderChestRollRewardLayer",
                                         "SnakeLadder/SnakeLadder_jiesuan4"};

    void setRollNum(int count);
    void bind(engine::LayoutBinder& layout) override;

private:
    const char* entrySound() const override { return "reward2.mp3"; }
    void buttonClicked(SnakeButton button) override;

    engine::RefPtr<engine::Label> m_count;
};

/// Only shows: the board has raised its clearance coins to this amount.
class SnakeLadderChestIncreaseRewardLayer
    : public Popup<SnakeLadderChestIncreaseRewardLayer, SnakeLadderCountingPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderChestIncreaseRewardLayer",
                                         "SnakeLadder/SnakeLadder_jiesuan5"};

    void setIncreaseNum(std::int64_t coins) { countTo(coins); }
    void bind(engine::LayoutBinder& layout) override;

private:
    const char* entrySound() const override { return "reward3.mp3"; }
    void buttonClicked(SnakeButton button) override;
};
