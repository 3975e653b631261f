#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/scene/Label.h"
#include "store/PurchaseOffer.h"

#include <functional>
#include <optional>
#include <vector>

class NoCoinProcessManager;

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// A popup that sells through the purchase road, and shows the receipt a moment after a purchase.
class OfferLayer : public CustomerLayer {
public:
    /// Has the lobby show the next of the popups that it greets the player with.
    static void continueGreetings();

protected:
    static constexpr float kReceiptDelay = 1.0f;

    /// Shields the popup until the purchase has failed or `showBuyTip` has run.
    void sell(PurchaseOffer offer);
    bool hasSold() const { return m_hasSold; }

    /// The offer is already granted. By default a success schedules `delayTime`.
    virtual void BuyCallBack(bool paid);
    /// Tracks the payment, then goes on to `showBuyTip`.
    virtual void delayTime();
    /// Lifts the shield and puts the receipt beside the popup.
    virtual void showBuyTip();
    /// A window of about the receipt's size stands hidden under it, rather than show its corners around it.
    virtual bool hidesUnderItsReceipt() const { return false; }
    virtual const char* trackerLabel() const { return "Normal_Purchase"; }

    /// The behaviour event of opening, closing or skipping an offer.
    static void reportVisit(const std::string& purchaseType, const std::string& action);
    static NoCoinProcessManager& outOfCoins();

    /// Binds the notes "more_CODE" that the layout puts under its packages.
    void bindPackageNotes(engine::LayoutBinder& layout);
    /// Writes on each note the percent that buying its package here adds, and again after each purchase,
    /// which may have raised the VIP level. `percentOf` takes a package code and knows only those on offer.
    void showPackageNotes(std::function<std::optional<int>(int code)> percentOf);

private:
    void writePackageNotes() const;

    bool m_hasSold = false;
    std::vector<std::pair<int, engine::RefPtr<engine::Label>>> m_packageNotes;
    std::function<std::optional<int>(int code)> m_notePercent;
};
