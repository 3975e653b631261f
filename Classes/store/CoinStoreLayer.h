#pragma once

#include "store/OfferLayer.h"
#include "store/Packages.h"
#include "store/StoreVipBar.h"

/// The coin and gem store. `open` shows the tab that `PurchaseFields::buyGoodsType` asks for: 0 coins, 1
/// gems.
class CoinStoreLayer : public Popup<CoinStoreLayer, OfferLayer> {
public:
    static constexpr PopupLayout kLayout{"coin_diamond_store_layer", "Orchard_ZQCoinStoreLayer"};
    /// Settings key: the one free gift has been taken.
    static constexpr const char* kFreeGiftKey = "free_coin_in_store_flag";

    enum class Button { CoinTab = 1, GemTab = 2, Close = 3, VipView = 4, BackFromVipView = 5 };

    static CoinStoreLayer* openOn(Currency tab, engine::Node* parent, int tag = engine::kNoTag);
    /// The store that is on stage, or null.
    static CoinStoreLayer* Instance();

    /// While the VIP view lies over the store, taps select nothing.
    void setStoreVipInfo(bool shown) { m_vipViewShown = shown; }
    void press(Button button);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    using LabelRef = engine::RefPtr<engine::Label>;
    using NodeRef = engine::RefPtr<engine::Node>;

    /// What one tier shows, on both tabs.
    struct Shelf {
        void bind(engine::LayoutBinder& layout, int number);

        engine::RefPtr<engine::Sprite> frame;
        NodeRef bonusRow, plainRow;
        LabelRef base, percent, total, plainTotal, gemTotal;
    };

    PurchaseOffer offerFor(Package package) const;
    int bonusPercent(Package package) const;
    void showPackages();
    void showTab(Currency tab);
    void select(int tier);

    void onBuy(engine::Node* button);
    void BuyCallBack(bool paid) override;
    void delayTime() override;
    void onReceiptClosed();
    void replay();
    void delayShowDiamondCallBack();

    void takeFreeGift();
    void closeVipView();
    void close();
    void leave();

    std::array<Shelf, Purchases::kTierCount> m_shelves;
    StoreVipBar m_vipBar{*this};
    NodeRef m_closeMenu, m_vipMenu, m_tabMenu, m_bonusBuyMenu, m_plainBuyMenu, m_gemBuyMenu, m_giftMenu;
    NodeRef m_background, m_coinPage, m_gemPage, m_gift, m_vipTableHolder;
    LabelRef m_giftTaken;

    Currency m_tab = Currency::Coins;
    std::optional<int> m_selectedTier;
    int m_highlightedTier = -1;
    int m_purchasesThisVisit = 0;
    bool m_openedOutOfCoins = false;
    bool m_vipViewShown = false;
};
