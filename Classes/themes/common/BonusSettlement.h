#pragma once

#include "dialogs/CustomerLayer.h"

#include <cstdint>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The result of a themed bonus game, in the game's scene: it shows the bet, the total and the win, and pays
/// the win once, when it opens (`FeatureCredit::payBonusGame`: to the balance, saved and reported, or inside
/// free spins into the round's win, which pays it with the round). Then the player collects, which ends the
/// game ("bonusover"), or spins the win multiplier wheel over the scene, which ends it when it closes.
/// Leaving by either pays nothing more.
///
/// Its buttons "collect" and "increase" (plain nodes with a size) answer one touch; a machine's layout may
/// name them and the three labels otherwise (`Members`). "spr_multi" shows only while the player owns wheels,
/// and "lab_wheelnum" counts them.
class BonusSettlement : public CustomerLayer {
public:
    /// The layout's names of the labels and the buttons.
    struct Members {
        const char* bet = "bonus_bet";
        const char* total = "bonus_multy";
        const char* win = "bonus_win";
        const char* collect = "collect";
        const char* increase = "increase";
    };

    BonusSettlement() = default;
    explicit BonusSettlement(const Members& members) : m_members(members) {}

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    std::int64_t bonusWin() const { return m_win; }

protected:
    /// The bet that the total multiplies, and the total, before the popup enters.
    void setAmounts(std::int64_t bet, std::int64_t total) {
        m_bet = bet;
        m_total = total;
    }
    /// "bonus_multy" as the subclass writes the total; plain digits by default.
    virtual std::string totalText(std::int64_t total) const;

    void buttonCollect();
    /// The wheel, over the settlement's parent; null when it could not be made, and the game has ended.
    engine::Node* buttonRelease();
    engine::Node* collectButton() const { return m_collect.get(); }
    engine::Node* increaseButton() const { return m_increase.get(); }

private:
    void intSocreLable();

    Members m_members;

    std::int64_t m_bet = 0;
    std::int64_t m_total = 0;
    std::int64_t m_win = 0;
    bool m_paid = false;
    bool m_canTouch = true;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_totalLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Node> m_collect;
    engine::RefPtr<engine::Node> m_increase;
    engine::RefPtr<engine::Sprite> m_wheelBadge;
    engine::RefPtr<engine::Label> m_wheelCount;
};
