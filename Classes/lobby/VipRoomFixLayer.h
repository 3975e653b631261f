#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/bar/BalanceBar.h"
#include "lobby/bar/SaleButton.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

/// The bar over the VIP room: coins, gems, level and VIP badge; the store, the sale, the VIP benefits, the
/// options, the tournaments and the way back to the lobby. It counts the balance up as goods arrive, answers
/// the back key with the quit dialog, and puts the VIP sale before players below the second VIP level.
///
/// The balance and the sale button are collaborators; the layout gives "node_up_left" and "node_up_set", the
/// badge "spr_viplevel", and the menu "buy", whose item 2 is the sale button.
class VipRoomFixLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr const char* kClassName = "viproom_fix_layer";
    static constexpr const char* kLayoutFile = "VipRoomFixLayer";
    enum class Button { CoinStore = 1, Sale = 2, VipView = 3, Options = 4, Lobby = 5, Tournaments = 6 };
    static constexpr BalanceBar::Pictures kExperiencePictures{"jingyan_bg.png", "jingyan.png", "touming.png"};
    static constexpr int kSwallowTag = 435;
    /// The VIP sale is put before players up to this VIP level.
    static constexpr int kLastLevelWithSale = 1;

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onBackKey() override;

    void buttonClicked(engine::MenuItem* sender);
    /// Shows the VIP sale that entering put up hidden.
    void addVipSales();
    void addSwallowLayer();
    void removeSwallowLayer();
    /// The badge of the player's VIP level.
    void updateVipLevel();

    BalanceBar& balance() { return m_balance; }

private:
    void showFirstSaleTip();
    /// A finger is down on the room, or lifted less than a second ago.
    bool handsAreBusy() const;
    void showBuySuccessTip();
    engine::Node* room();

    engine::RefPtr<engine::Node> m_upLeft, m_upSet;
    engine::RefPtr<engine::Sprite> m_vipBadge;
    BalanceBar m_balance{*this, kExperiencePictures};
    SaleButton m_sale{*this, SaleButton::Offers::WithoutCatalogue};
};

using CCbLoaderVipRoomFixLayer = engine::Loader<VipRoomFixLayer>;
