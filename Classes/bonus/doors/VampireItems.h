// The items of a treasure-and-ways game: a treasure reveals coins, and an escape way a percentage by which
// the treasure grows or shrinks. Neither computes a prize: each posts its value, as the door game's chest and
// door do, for the game that hosts it. The host makes them, gives each its value, hands touches to
// `checkPoint`, and reveals the ones that were not picked.
#pragma once

#include "bonus/BonusItem.h"
#include "bonus/doors/SpartaItems.h"

namespace engine {
class Sprite;
}

/// An escape way: picked, it shows its percentage, breaks, and posts the percentage.
class VampireEscapeWay : public BonusItem {
public:
    static constexpr const char* kChosen = SpartaDoorNode::kOpened;
    static constexpr float kTurnOverDelay = 1.5f;

    static VampireEscapeWay* create(engine::LayoutOwner* owner = nullptr);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// Which way it is, which picks its pictures.
    void initDisplayFrame(int way);
    void setPercentage(int percentage);
    /// Opens it when the world point lies on it and it was not picked yet.
    bool checkPoint(engine::Vec2 point) { return checkIsTouch(point); }
    /// Shows what an unpicked way held, without posting.
    void initDisplayFrame();
    /// Shows the percentage when it is hidden, and hides it when it is shown.
    void setNumVisible();
    void setBGVisible();

    int percentage() const { return m_percentage; }
    int wayNumber() const { return m_wayNumber; }
    bool isSelectable() const { return canTurn(); }

private:
    void open() override;
    void turnCoin();
    void disappear();
    void turnOver();
    void showOpenedWay();

    engine::RefPtr<engine::Sprite> m_percentageSprite;
    engine::RefPtr<engine::Sprite> m_ways;
    int m_percentage = 0;
    int m_wayNumber = 0;
};

/// A treasure: picked, it opens on its coins and posts them.
class VampireTreasure : public BonusItem {
public:
    static constexpr const char* kOpened = SpartaTreasureNode::kOpened;
    static constexpr float kTurnOverDelay = 0.3f;
    static constexpr float kPickedCoinScale = 1.2f;

    static VampireTreasure* create(engine::LayoutOwner* owner = nullptr);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    void setCoinNum(int coins);
    bool checkPoint(engine::Vec2 point) { return checkIsTouch(point); }
    /// Shows the coins when they are hidden, and hides them when they are shown.
    void setNumVisible();

    int coinNum() const { return m_coinNum; }
    bool isSelectable() const { return canTurn(); }

private:
    void open() override;
    void turnCoin();
    void turnOver();

    engine::RefPtr<engine::Sprite> m_money;
    engine::RefPtr<engine::Sprite> m_treasureLight;
    int m_coinNum = 0;
};
