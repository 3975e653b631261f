#pragma once

#include "bonus/BonusItem.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A card of the card-pair games. When it has turned it posts its type.
class PairCard : public BonusItem {
public:
    static constexpr const char* kTurned = "get_zerod_type";

    explicit PairCard(int zerodType) : m_zerodType(zerodType) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    int zerodType() const { return m_zerodType; }
    bool isTurned() const { return !canTurn(); }
    /// Leaves, as its level has ended.
    virtual void runFadeOut() = 0;

protected:
    /// Shows the coin of a type that pays, or the sign of the next level; true for the coin.
    bool showPrize();
    void addParticle();
    void turnOver();

    engine::RefPtr<engine::Sprite> m_barrel;

private:
    int m_zerodType;
    engine::RefPtr<engine::Node> m_coin;
    engine::RefPtr<engine::Node> m_higherWin;
};

class EuropeZerod : public PairCard {
public:
    using PairCard::PairCard;

    void bind(engine::LayoutBinder& layout) override;
    void runFadeOut() override;
    /// The barrel's width, which spaces the rows.
    float getSpriteHeight() const;

private:
    void open() override;
    void turnCoin();

    engine::RefPtr<engine::Label> m_winNum;
};

/// Its picture, turn and sound depend on the level that it is dealt in.
class PharaohZerod : public PairCard {
public:
    PharaohZerod(int zerodType, int grade) : PairCard(zerodType), m_grade(grade) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void runFadeOut() override;

private:
    void open() override;
    void showDigits();
    void turnCoin();

    int m_grade;
    engine::RefPtr<engine::Sprite> m_hundreds;
    engine::RefPtr<engine::Sprite> m_tens;
    engine::RefPtr<engine::Sprite> m_units;
};
