#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/common/TwoWayChoice.h"

#include <cstdint>

class GameMainLayer;
class RandomTimesAnima;
class RizozurSelectLayer;

namespace engine {
class Label;
}

/// One chest of the pick: closed, picked, or the one left.
class RizozurSelectButton : public engine::Layer, public engine::LayoutOwner {
public:
    enum class ButtonAniType { Closed = 0, Picked = 1, NotPicked = 2 };

    static RizozurSelectButton* create(RizozurSelectLayer* owner);

    void playAnima(ButtonAniType type);
    void setRizozurSelectLayer(RizozurSelectLayer* owner) { m_owner = owner; }
    RizozurSelectLayer* selectLayer() const { return m_owner.get(); }

private:
    engine::WeakPtr<RizozurSelectLayer> m_owner;
};

/// Rizozur's chest pick, before the free spins that a paid spin won. The coin chest pays the total bet times
/// a drawn multiplier and cancels the free spins; the free-spin chest keeps them, with a count of 3, 5 or 8
/// that was drawn when the popup opened and that a roll shows. Either way the popup closes itself and the
/// machine's effects go on.
class RizozurSelectLayer : public TwoWayChoice {
public:
    enum class Choice { None = -1, Coins = 0, FreeSpins = 1 };

    static constexpr int kCountUpSteps = 20;
    static constexpr float kCountUpInterval = 0.05f;

    static RizozurSelectLayer* create(GameMainLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    Choice choice() const { return m_choice; }
    /// The coins of a coin pick, or the free spins drawn for the other chest.
    std::int64_t prize() const { return m_choice == Choice::Coins ? m_prize : m_freeSpins; }
    int freeSpins() const { return m_freeSpins; }

    /// The coin label's scale for an amount: smaller for long amounts.
    static float labelScale(std::int64_t amount, float scale);
    /// The coin label's largest scale at which the prize stays within its chest.
    float scaleWithinChest(std::int64_t prize) const;

    // The two answers' steps, which the measuring tools take as well.

    /// 3, 5 or 8, each as likely.
    static int drawFreeSpins();
    /// The total bet times 16, 19, 20 or 25, each as likely.
    static std::int64_t drawCoinPrize();
    /// Cancels the free spins that the spin won and pays the coins instead.
    static void payCoinsForFreeSpins(std::int64_t prize);
    /// The spin's free spins become the chest's, which a bought repeat of the round restarts with.
    static void keepFreeSpins(int spins);
    /// The spin's free spins are not played: none are presented and free spins are not entered.
    static void cancelFreeSpins();

    // Kept for a chest pick that is shown in steps; nothing in the game calls them.

    /// Shows both chests.
    void appearButtonNode();
    /// Grants the coin prize to the balance alone, in place of the free spins: no last win, and the
    /// free-spin state is left as it is.
    void onButton();
    /// The machine's effects go on.
    void showCallBack();

protected:
    Sides sides() const override;
    void answered(Side side) override;

private:
    void pickCoins();
    void pickFreeSpins();
    void growNum();
    void selectCoinRemove();
    void entreFreeSpin();
    void remove() override;

    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Node> m_coinHolder;
    engine::RefPtr<engine::Node> m_freeSpinHolder;
    engine::RefPtr<engine::Node> m_coinLabelHolder;
    engine::RefPtr<engine::Node> m_freeSpinLabelHolder;
    engine::RefPtr<engine::Node> m_firstNode;
    engine::RefPtr<engine::Label> m_coinLabel;
    engine::RefPtr<RandomTimesAnima> m_roll;
    engine::RefPtr<RizozurSelectButton> m_coinChest;
    engine::RefPtr<RizozurSelectButton> m_freeSpinChest;
    Choice m_choice = Choice::None;
    int m_freeSpins = 0;
    std::int64_t m_prize = 0;
    std::int64_t m_shown = 0;
    std::int64_t m_step = 0;
};
