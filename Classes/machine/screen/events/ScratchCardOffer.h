#pragma once

#include "machine/screen/ScreenPart.h"

/// The button that offers a scratch card for a video, at most three times and a quarter of an hour apart, and
/// the card's popup.
class ScratchCardOffer : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void addScratchCardLayer();
    /// Starts looking for a moment to show the button.
    void updateScratchCardVideo();
    /// Takes the button away once its card is scratched.
    void updateScratchCardVideoNode();
    /// A watched video has earned a card.
    static void grantCard();

private:
    void addScratchCardVideoNode();
    void addButton();
};
