#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

#include <string>

/// The lotto shop of one tier: three packs of cards for money. A paid purchase closes it and shows
/// `LottoBuyTip`, whose closing tells the lotto screen to count again.
class LottoStoreLayer : public Popup<LottoStoreLayer> {
public:
    static constexpr PopupLayout kLayout{"LottoShop", "Orchard_LottoShop"};
    /// DataCenter's store kind while the shop is open.
    static constexpr int kStoreKind = 7;
    static constexpr int kPacks = 3;
    /// Cards in a pack, by its place in the shop.
    static constexpr int cardsOf(int pack) { return pack == 0 ? 5 : pack == 1 ? 15 : 25; }
    static int priceCents(int tier, int pack);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void remove() override;

    /// Plays the tier's timeline, and reports that the shop opened.
    void showShopByName(const std::string& name);

private:
    void onPress(engine::Node* button);
    void buy(int pack);
    void showBuyTip();
    std::string tierName() const;

    rewards::MenuRef m_menu;
};
