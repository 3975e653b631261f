#pragma once

#include "engine/core/Payload.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class LayoutBinder;
class MenuItem;
} // namespace engine

/// The sale button of the lobby, the VIP room or the quest map, which keeps it as a member. It is enabled
/// while a press would open an offer, shows that offer's countdown, and ends the offers whose time is over.
///
/// The button is an item of the layout's menu "buy". Its countdown is "limit_sale_time", which comes with a
/// look of its own, or else "sale_time_lab" on "sale_time_bg", the clock under it, which is the VIP room's
/// only one.
class SaleButton {
public:
    /// The tag of a promoted sale's popup.
    static constexpr int kSaleStoreTag = 504;
    /// The VIP room's bar offers no sales of the catalogue, and keeps its button on for a promoted sale.
    enum class Offers { All, WithoutCatalogue };

    explicit SaleButton(engine::Node& screen, Offers offers = Offers::All)
        : m_screen(screen), m_offers(offers) {}

    /// `glowHolder` names the member whose child with tag 112 glows while there is an offer.
    void bind(engine::LayoutBinder& layout, engine::Number itemTag, std::string_view glowHolder = {});
    /// Keeps the button current, and answers the purchase of the respin offer until the screen's
    /// `unobserveAll`.
    void enter();

    /// Opens the foremost offer on the screen.
    void press();
    /// Opens the first promoted sale; false without one.
    bool openPromotedSale();
    /// Opens the tip of a daily task that has just been completed, from under the bar; one at a time, and
    /// once no popup covers the screen.
    void showTaskCompleted();

private:
    bool showsPopup() const;
    /// Enabling or disabling also takes the glow away from a disabled button.
    void setEnabled(bool enabled);
    void showLimitedCountdown(std::string_view text);
    void showClock(std::string_view text);
    void updateFirstBonusStaus();
    void updateSale();
    float saleWatchInterval() const;
    void updateSaleTime();
    void updateSaleEffect();
    void alredyBuyRepeatFs(const engine::Payload& result);
    bool hasCatalogueSale() const;
    /// What keeps the button on: the catalogue's sales, or for a screen without them a promoted sale.
    bool hasStandingOffer() const;
    /// The watch of a screen without the catalogue's sales.
    void updatePromotedSaleStatus();
    std::string countdown() const;

    engine::Node& m_screen;
    Offers m_offers;
    engine::RefPtr<engine::MenuItem> m_item;
    engine::RefPtr<engine::Label> m_limitTime, m_saleTime;
    engine::RefPtr<engine::Node> m_saleTimeBackground, m_glowHolder;
};
