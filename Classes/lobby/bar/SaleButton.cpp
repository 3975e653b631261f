/*
 * Keeps a sale button's face, clock and enabled state in line with offers kept elsewhere: the
 * limited and one-time sales of SalesManager, the promoted sale of SaleDataManager, and the respin
 * and special offers flagged in the game state. bind has to run before enter, since the other
 * methods work on the nodes it finds. enter sets the first state and starts watches on the screen:
 * updateSale ends offers that have run out, updateFirstBonusStaus follows the sales, and
 * updateSaleTime moves the clock. The watches start and stop each other, so a change to one has to
 * be checked against the others. m_offers decides whether the catalogue's sales count at all.
 */
#include "lobby/bar/SaleButton.h"

#include "dialogs/CustomerLayer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "machine/freespins/RespinBuyLayer.h"
#include "state/Purchases.h"
#include "state/RecordBounds.h"
#include "store/LimitTimeSaleLayer.h"
#include "store/SaleDataManager.h"
#include "store/SaleLayer.h"
#include "store/SaleNotices.h"
#include "store/SaleStoreLayer.h"
#include "store/SalesManager.h"
#include "tournaments/TaskTip.h"
#include "util/BaseUtil.h"
#include "util/BuyKind.h"

#include <array>

namespace {

/// The two faces of the button: a sale with a countdown of its own, and one without.
struct Look {
    const char* up;
    const char* down;
};
constexpr Look kLimitedLook{"Orchard_main_sale_limit_up.png", "Orchard_main_sale_limit_down.png"};
constexpr Look kPlainLook{"Orchard_main_sale_up.png", "Orchard_main_sale_down.png"};
constexpr const char* kDisabledPicture = "Orchard_main_sale_invalid.png";
constexpr int kGlowTag = 112;
/// The special offer stays this long after the sale window that it follows.
constexpr std::int64_t kSpecialOfferSeconds = 120;
constexpr int kTaskTipTag = 508;
constexpr int kTaskTipZ = -1;
// The toast hangs from here and comes to rest in the gap between the bar and the tiles.
constexpr float kTaskTipDrop = 50;

SalesManager& sales() {
    return *SalesManager::getInstance();
}

SaleDataManager& promotions() {
    return *lobby::gameState().getSaleDataManager();
}

void setLook(engine::MenuItem* item, const Look& look) {
    if (item) {
        item->setPicture(look.up);
        item->setPressedPicture(look.down);
        // Both looks share the disabled picture, so a disabled button looks the same whichever
        // offer it showed last.
        item->setDisabledPicture(kDisabledPicture);
    }
}

/// Seconds until the special offer that follows the sale window runs out.
std::int64_t specialOfferLeft() {
    // The offer ends 120 seconds after the saved time. With 1000 saved and a clock of 1050, 1000 -
    // 1050 + 120 leaves 70; from 1120 on the result is zero or less.
    return RecordBounds::savedTime(lobby::settings().getInt64(DataCenter::kSaleLeftTimeKey)) - lobby::now() +
           kSpecialOfferSeconds;
}

} // namespace

void SaleButton::bind(engine::LayoutBinder& layout, engine::Number itemTag, std::string_view glowHolder) {
    // Without the menu m_item stays null, which is why the methods below test it before use. The
    // labels and backgrounds are optional too, as the layouts differ between screens.
    if (auto* menu = layout.find<engine::Menu>("buy")) {
        m_item = menu->item(itemTag);
    }
    layout.optionalMember("limit_sale_time", m_limitTime);
    layout.optionalMember("sale_time_lab", m_saleTime);
    layout.optionalMember("sale_time_bg", m_saleTimeBackground);
    if (!glowHolder.empty()) {
        layout.optionalMember(glowHolder, m_glowHolder);
    }
}

bool SaleButton::hasCatalogueSale() const {
    // The screen's kind is tested first, so a bar without the catalogue never asks SalesManager.
    return m_offers == Offers::All && (sales().getOnlyOneSale() || sales().getHaveLimitSale());
}

bool SaleButton::hasStandingOffer() const {
    return m_offers == Offers::All ? hasCatalogueSale() : promotions().isSalePromotion(false);
}

std::string SaleButton::countdown() const {
    // One clock on the button: while a promoted sale runs, which a press opens first, its time stands over
    // the limited sale's, where the two took turns each second, each in its own format.
    if (std::string promoted = promotions().getTimeLeft(); !promoted.empty()) {
        return promoted;
    }
    return BaseUtil::getFormatLeftTimeMinuteSecond(sales().getLeftTime());
}

void SaleButton::setEnabled(bool enabled) {
    if (m_item) {
        m_item->setEnabled(enabled);
    }
    updateSaleEffect();
}

void SaleButton::updateSaleEffect() {
    if (m_item && !m_item->isEnabled() && m_glowHolder) {
        // The glow is removed, not hidden, and nothing in this class puts it back when the button
        // is enabled again.
        m_glowHolder->removeChildByTag(kGlowTag);
    }
}

void SaleButton::showLimitedCountdown(std::string_view text) {
    setLook(m_item, kLimitedLook);
    showIf(m_limitTime, true);
    setLabel(m_limitTime, text);
}

void SaleButton::enter() {
    const DataCenter& data = lobby::gameState();
    // With only the special offer running, neither branch applies and the button keeps the state
    // it has. Sales found further down can still turn it on.
    if (DataCenter::getIsFSSale()) {
        setEnabled(true);
    } else if (!data.popups.specialOfferRunning) {
        setEnabled(false);
    }
    const bool hasLimitedSale = m_offers == Offers::All && sales().getHaveLimitSale();
    const bool hasOneTimeSale = m_offers == Offers::All && sales().getOnlyOneSale();
    // The limited sale goes first because it has a clock to show; a one-time sale alone gets the
    // plain face without one.
    if (hasLimitedSale) {
        showLimitedCountdown(countdown());
    } else if (hasOneTimeSale) {
        setLook(m_item, kPlainLook);
        showIf(m_limitTime, false);
    }
    if (hasLimitedSale || hasOneTimeSale || (m_offers == Offers::WithoutCatalogue && hasStandingOffer())) {
        setEnabled(true);
    }
    if (const std::string left = promotions().getTimeLeft(); m_offers == Offers::WithoutCatalogue) {
        // The room's bar counts the promoted sale down under the button, and only there, from the start.
        if (!left.empty() && promotions().isSalePromotion(false)) {
            showClock(left);
            m_screen.schedule(this, &SaleButton::updateSaleTime, 1);
        } else {
            showIf(m_saleTimeBackground, false);
        }
    } else if (!left.empty()) {
        // This comes after the choice of face above, so a promoted sale's time replaces the plain
        // face of a one-time sale.
        showLimitedCountdown(left);
    }
    // updateSale is needed only while there is something that can run out. A purchase starts it
    // again in alredyBuyRepeatFs.
    if (DataCenter::getIsFSSale() || data.popups.respinSale || data.popups.specialOfferRunning ||
        promotions().isSalePromotion(false)) {
        m_screen.schedule(this, &SaleButton::updateSale, saleWatchInterval());
    }
    m_screen.schedule(this, &SaleButton::updateFirstBonusStaus, 1);
    m_screen.observe(purchaseNotification(BuyKind::StoreOverScreen), this, &SaleButton::alredyBuyRepeatFs);
}

void SaleButton::updateSale() {
    const std::int64_t offerLeft = specialOfferLeft();
    const std::int64_t windowLeft = DataCenter::getSaleTime();
    // The sale window closes first and takes the respin offer with it. The special offer may
    // outlast it, so its flag falls only when offerLeft has run out as well.
    if (windowLeft <= 0) {
        DataCenter::setIsFSSale(false);
        if (offerLeft <= 0) {
            lobby::gameState().popups.specialOfferRunning = false;
            // Without the catalogue's sales, the button goes once the first purchase's bonus is spent.
            const bool goes = m_offers == Offers::All
                                  ? !hasCatalogueSale()
                                  : lobby::settings().getBool(Purchases::kFirstBuySaleBonusKey);
            if (goes) {
                setEnabled(false);
            }
        }
    }
    if (DataCenter::getRepeatTime() <= 0) {
        DataCenter::setIsBuyRepeat(false);
        // The watch stops only when all three times are over: the repeat time, the special offer
        // and the sale window. Stopping earlier would leave one of the flags set after its time.
        if (offerLeft <= 0 && windowLeft <= 0) {
            m_screen.unschedule(this, &SaleButton::updateSale);
        }
    }
    // This has the last word over the disabling above: when the window has closed but a standing
    // offer remains, the button ends this call enabled.
    if (hasStandingOffer()) {
        setEnabled(true);
    }
}

void SaleButton::updateFirstBonusStaus() {
    if (m_offers == Offers::WithoutCatalogue) {
        updatePromotedSaleStatus();
        return;
    }
    const bool hasLimitedSale = m_offers == Offers::All && sales().getHaveLimitSale();
    const bool hasOneTimeSale = m_offers == Offers::All && sales().getOnlyOneSale();
    if (!hasLimitedSale && !hasOneTimeSale) {
        // Without a catalogue sale only a respin offer with at least one second left keeps the
        // button from being disabled here.
        if (DataCenter::getSaleTime() < 1 || !DataCenter::getIsFSSale()) {
            setEnabled(false);
        }
        // The rest of this run still shows the respin offer's time.
        m_screen.unschedule(this, &SaleButton::updateFirstBonusStaus);
    }
    // Visibility of the limited clock stands for the face now shown, so the pictures change only
    // when the limited sale starts or ends, not on every tick.
    const bool countdownShown = m_limitTime && m_limitTime->isVisible();
    if (hasLimitedSale && m_limitTime && !countdownShown) {
        showLimitedCountdown(countdown());
    } else if (!hasLimitedSale && countdownShown) {
        setLook(m_item, kPlainLook);
        showIf(m_limitTime, false);
    }
    // The respin offer takes over the clock. updateSaleTime, started here, writes the following
    // times into m_limitTime, and the return skips the catalogue's handling below.
    if (DataCenter::getIsFSSale()) {
        if (!m_limitTime || !m_limitTime->isVisible()) {
            setLook(m_item, kLimitedLook);
        }
        showIf(m_limitTime, true);
        setLabel(m_saleTime, DataCenter::getSaleLeftTime());
        m_screen.schedule(this, &SaleButton::updateSaleTime, 1);
        return;
    }
    // Without this return the setEnabled at the end would turn the button on with no sale behind
    // it.
    if (!hasLimitedSale && !hasOneTimeSale) {
        return;
    }
    // A disabled button is about to be turned on, so its clock is set up first; one that is
    // already on only has its visible time refreshed.
    if (m_item && !m_item->isEnabled() && m_saleTime && m_saleTimeBackground) {
        const std::string left = promotions().getTimeLeft();
        if (!left.empty() && promotions().isSalePromotion(false)) {
            m_saleTime->setText(left);
            m_screen.schedule(this, &SaleButton::updateSaleTime, 1);
        } else {
            m_saleTimeBackground->setVisible(false);
        }
    } else if (m_item && m_item->isEnabled() && m_limitTime && m_limitTime->isVisible()) {
        m_limitTime->setText(countdown());
    }
    setEnabled(true);
}

void SaleButton::updatePromotedSaleStatus() {
    // Once the first purchase's bonus is spent this watch ends, and the button goes off unless the
    // sale window is still open. A promoted sale found below turns it on again in the same tick.
    if (lobby::settings().getBool(Purchases::kFirstBuySaleBonusKey)) {
        if (DataCenter::getSaleTime() < 1) {
            setEnabled(false);
        }
        // The rest of this tick still runs.
        m_screen.unschedule(this, &SaleButton::updateFirstBonusStaus);
    }
    if (!promotions().isSalePromotion(false)) {
        return;
    }
    // The clock is started only in the tick that finds the button off. The setEnabled below turns
    // it on, and updateSaleTime keeps the time from then on.
    if (m_item && !m_item->isEnabled() && m_saleTime && m_saleTimeBackground) {
        if (const std::string left = promotions().getTimeLeft(); !left.empty()) {
            showClock(left);
            m_screen.schedule(this, &SaleButton::updateSaleTime, 1);
        } else {
            m_saleTimeBackground->setVisible(false);
        }
    }
    setEnabled(true);
}

void SaleButton::showClock(std::string_view text) {
    setLabel(m_saleTime, text);
    showIf(m_saleTimeBackground, true);
}

void SaleButton::updateSaleTime() {
    const std::string promoted = promotions().getTimeLeft();
    // A screen without the catalogue has only the clock under the button: it shows the promoted
    // sale's time or is hidden, and the enabled state is left to the other watches.
    if (m_offers == Offers::WithoutCatalogue) {
        if (!promoted.empty()) {
            showClock(promoted);
        } else {
            showIf(m_saleTimeBackground, false);
            m_screen.unschedule(this, &SaleButton::updateSaleTime);
        }
        return;
    }
    const std::string respin = DataCenter::getSaleLeftTime();
    if (!promoted.empty()) {
        showIf(m_limitTime, true);
        setLabel(m_limitTime, promoted);
    } else if (DataCenter::getIsFSSale() && respin != DataCenter::kNoTimeLeft) {
        showIf(m_limitTime, true);
        setLabel(m_limitTime, respin);
    } else {
        setLook(m_item, kPlainLook);
        showIf(m_limitTime, false);
        m_screen.unschedule(this, &SaleButton::updateSaleTime);
        // With neither a promoted nor a respin time left, this clock stops itself and turns the
        // button off. updateFirstBonusStaus may turn it on again for a catalogue sale.
        setEnabled(false);
    }
}

void SaleButton::press() {
    DataCenter& data = lobby::gameState();
    // The order of these branches is the priority of the offers: special, promoted, respin,
    // limited, one-time. Only one of them acts on a press.
    if (data.popups.specialOfferRunning) {
        SaleSpecialOffer::open(&m_screen);
    } else if (openPromotedSale()) {
        // The promoted sale answers the press, open or not.
    } else if (DataCenter::getIsFSSale()) {
        if (RespinBuyLayer* offer =
                RespinBuyLayer::open(&m_screen, RespinBuyLayer::AppearType::FromSaleButton)) {
            // The VIP room's bar reports the purchase alone; the lobby's, with the offer's closing.
            offer->setReportsClosing(m_offers == Offers::All);
        }
    } else if (m_offers == Offers::All && sales().getHaveLimitSale()) {
        // The sales are updated for this trigger before haveSale is asked, so the popup opens on
        // the result of that update and not on an older one.
        sales().updateSalesInfoBy(SaleTrigger::kSaleButton);
        if (sales().haveSale()) {
            LimitTimeSaleLayer::open(&m_screen);
        }
    } else if (m_offers == Offers::All && sales().getOnlyOneSale()) {
        sales().updateSalesInfoBy(SaleTrigger::kSaleButton);
        if (sales().haveSale()) {
            // The casts give both branches the same type, as the conditional operator needs, and
            // drop the results.
            sales().getIsOnlyOneAppear() ? (void)OneTimePurchaseLayer::open(&m_screen)
                                         : (void)SaleLayer::open(&m_screen);
        }
    }
}

bool SaleButton::openPromotedSale() {
    if (!promotions().isSalePromotion(false)) {
        return false;
    }
    // The tag keeps a second press from stacking another store on the one already open.
    if (!m_screen.child(kSaleStoreTag)) {
        promotions().setCurrLayerID(0);
        if (promotions().isSalePromotion(true)) {
            SaleStoreLayer::open(&m_screen, kSaleStoreTag);
        }
    }
    // True means that a promoted sale exists, not that a popup was opened, so press does not go on
    // to a lesser offer behind it.
    return true;
}

void SaleButton::alredyBuyRepeatFs(const engine::Payload& result) {
    // The purchase road has granted it; the button follows the sales that are left.
    if (result.isEmpty()) {
        return;
    }
    // Switching off first also removes the glow, even when a remaining offer enables the button
    // again at once.
    setEnabled(false);
    if (hasStandingOffer()) {
        setEnabled(true);
    }
    // updateSale may have stopped itself before the purchase, so it is scheduled anew to watch the
    // times that are left.
    m_screen.schedule(this, &SaleButton::updateSale, saleWatchInterval());
}

float SaleButton::saleWatchInterval() const {
    // The lobby's bar looks at its offers every second; the VIP room's every frame.
    return m_offers == Offers::All ? 1 : 0;
}

void SaleButton::showTaskCompleted() {
    constexpr float kRetrySeconds = 0.5f;
    if (m_screen.child(kTaskTipTag)) {
        return;
    }
    // The toast slides out from under the top bar, and pays: beneath a popup, such as the store in which the
    // player has just bought, it would pass unseen. It waits until they are closed.
    if (showsPopup()) {
        // Each retry goes through both checks again, so a tip opened in the meantime ends the
        // waiting.
        m_screen.scheduleOnce(this, &SaleButton::showTaskCompleted, kRetrySeconds);
        return;
    }
    const float buttonHeight = m_item ? m_item->bounds().size.height : 0;
    const engine::Vec2 place{BaseUtil::screenW() / 2, BaseUtil::screenH() + kTaskTipDrop - buttonHeight};
    TaskTip::showNext(&m_screen, place, kTaskTipZ, kTaskTipTag);
}

bool SaleButton::showsPopup() const {
    // Popups may hang on the screen or beside it on its parent, so both are searched. The parent
    // is null for a screen without one.
    const std::array<const engine::Node*, 2> holders{&m_screen, m_screen.parent()};
    for (const engine::Node* holder : holders) {
        if (!holder) {
            continue;
        }
        for (const CustomerLayer* popup : holder->childrenOf<CustomerLayer>()) {
            // A popup that is present but not shown does not hold the tip back.
            if (popup->isShown()) {
                return true;
            }
        }
    }
    return false;
}
