#pragma once

#include "engine/layout/Layout.h"

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

/// What lies under a cover of the four-row pick games: a coin picture, and the coins that it pays.
class CoinScoreItem : public engine::Node, public engine::LayoutOwner {
public:
    /// The value is in total bets, and the score that many times the line count.
    explicit CoinScoreItem(int firstValueWithoutNumber = 6)
        : m_firstValueWithoutNumber(firstValueWithoutNumber) {}

    /// Nothing, and the highest values, show no number: their pictures say it.
    void setLabelScoreNum(int score);
    void setSprTypeName(std::string_view picture);
    engine::Sprite* getCoinSprite() const { return m_coinSprite; }
    void runScaleAction() { playTimeline("changeScale"); }
    /// Sparks, and the sound of coins.
    void runEffectAction();

    void bind(engine::LayoutBinder& layout) override;

protected:
    engine::RefPtr<engine::BitmapLabel> m_scoreLabel;

private:
    int m_firstValueWithoutNumber;
    engine::RefPtr<engine::Sprite> m_coinSprite;
};

/// The item of Candy and RiVedidir.
class BounsGameCoinJp : public CoinScoreItem {
public:
    static BounsGameCoinJp* create(engine::Node* owner = nullptr);

    /// Greys the number, on Candy.
    void setLabelScoreColor();
};

/// The item of Gorilla, Japan and NewEgypt.
class BounsCoinTypeNode : public CoinScoreItem {
public:
    static BounsCoinTypeNode* create(engine::Node* owner = nullptr);
};
