#pragma once

#include "dialogs/CustomerLayer.h"
#include "store/PurchaseOffer.h"

namespace engine {
class Label;
}

/// The end of a tournament without a prize, and a coin package as a consolation. It stands over everything on
/// the machine, popups that come after it too, and its buttons are served before every other touch handler.
/// It holds only its panel and buttons: a tap beside the panel goes on to the machine beneath, the SPIN among
/// them, and the news stays until its X or its buy button is pressed.
class TournamentTipNoRank : public Popup<TournamentTipNoRank> {
public:
    static constexpr PopupLayout kLayout{"TournamentTipNoRank", "Orchard_TournamentTipNoRank"};

    static TournamentTipNoRank* create(engine::Node* owner, int id);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void initPlayerData(int id);
    void onButton(engine::Node* button);
    PurchaseOffer offer() const;

    int m_tier = 0;
    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Label> m_coins;
    engine::RefPtr<engine::Label> m_price;
    engine::RefPtr<engine::Label> m_place;
    engine::RefPtr<engine::Label> m_pool;
};
