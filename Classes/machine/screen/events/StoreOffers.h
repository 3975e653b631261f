#pragma once

#include "machine/screen/ScreenPart.h"

/// The store's side of the machine screen: the sale button, the piggy bank, and the offer to a player whose
/// balance is short.
class StoreOffers : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void onLoaded();
    void onEnter();
    /// A free-spin round has been paid and its effects are over: the button may now offer the repeat.
    void onRoundEnded();

    /// Switches the sale button off, unless a one-off or limited sale runs.
    void resetSaleButton();
    /// Keeps the sale button current every second, for as long as there is something to watch.
    void watchSales();
    static void openSale();
    static void openStore(bool onGemTab);
    static void openOutOfCoinsOffer();

    static void openPiggyBank();
    /// Shows or hides the full bank's effect.
    void isPiggyFull();
    /// Shows a spin's share dropping in.
    void showPiggyFed();

private:
    void enableSaleButton(bool enabled);
    void updateSale();
    void updateFirstBonusStaus();
    void popupSaleLayer();
    bool hasPiggyButton() const;
};
