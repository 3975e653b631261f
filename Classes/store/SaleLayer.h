#pragma once

#include "store/CatalogueSaleLayer.h"

/// One page of the sale popup: the prices and amounts of one of its goods.
class SaleItem : public engine::Node, public engine::LayoutOwner {
public:
    /// Null when the sale's archive has no layout for the picture.
    static SaleItem* create(const std::string& picture);

    void bind(engine::LayoutBinder& layout) override;
    void initUI(const EachGoodsInfo& goods);
    /// Shows the amounts with the player's present VIP bonus.
    void updateCurrActualNum();
    void appear();
    void disappear();

private:
    engine::RefPtr<engine::Label> m_price, m_listPrice, m_storeAmount, m_amount, m_vipPoints;
    EachGoodsInfo m_goods;
};

/// Shows the first pending sale, a page for each of its goods. A tap on the page buys it.
class SaleLayer : public Popup<SaleLayer, CatalogueSaleLayer> {
public:
    static constexpr PopupLayout kLayout{"SaleLayer", "Orchard_SaleLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void makePages();
    SaleItem* shownPage() const;
    /// What every event of this popup says.
    PurchaseOffer::Pairs visitPairs() const;
    std::string productAt(int index) const;
    std::string pictureAt(int index) const;

    void onPress(engine::Node* button);
    void changeSaleItem(int step);
    void setLocked(bool locked);
    /// Ends the pause after a page turn.
    void updateTouchFlag();
    void clickSale();
    void showBuyTip() override;
    void updateShowSaleItemCoin();
    void close();

    engine::RefPtr<engine::Menu> m_closeMenu, m_previousMenu, m_nextMenu;
    engine::RefPtr<engine::Node> m_pageHolder;
    std::vector<engine::RefPtr<SaleItem>> m_pages;
    std::vector<std::string> m_pictures;
    int m_firstPage = 0;
    int m_pageChanges = 0;
    bool m_locked = false;
    bool m_touchOnPage = false;
    bool m_hasPages = false;
};
