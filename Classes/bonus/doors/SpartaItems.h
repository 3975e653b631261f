#pragma once

#include "bonus/BonusItem.h"

namespace engine {
class Label;
}

/// A chest. When the player has opened it, it posts its coins.
class SpartaTreasureNode : public BonusItem {
public:
    static constexpr const char* kOpened = "treasure_open_over";
    static constexpr const char* kOpenSound = "sparta_click_coin.mp3";

    static SpartaTreasureNode* create(int coinNum);
    explicit SpartaTreasureNode(int coinNum) : m_coinNum(coinNum) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    /// Shows what it held, and hides it again, without posting.
    void reveal();
    void conceal();

private:
    void open() override;

    int m_coinNum;
    engine::RefPtr<engine::Label> m_moneyFont;
};

/// A door. When the player has opened it, it posts its percentage.
class SpartaDoorNode : public BonusItem {
public:
    static constexpr const char* kOpened = "choose_one_way";
    static constexpr const char* kOpenSound = "sparta_open_door.mp3";

    static SpartaDoorNode* create(int percentage);
    explicit SpartaDoorNode(int percentage) : m_percentage(percentage) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    /// Shows what stood behind it, without posting.
    void reveal();
    /// Blows the door up, and posts as an opened one does.
    void disappear();

private:
    void open() override;
    void turnCoin();
    void turnOver();

    int m_percentage;
    engine::RefPtr<engine::Node> m_loseSign;
    engine::RefPtr<engine::Node> m_winSign;
    engine::RefPtr<engine::Label> m_percentFont;
};
