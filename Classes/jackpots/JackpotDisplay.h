#pragma once

#include "jackpots/TierNumbers.h"
#include "machine/screen/ScreenPart.h"

/// The plain jackpot labels and tip that a machine screen may adopt. It sets the holders, calls
/// `initJackpotData` once, and then `updateJackpotData` on a timer and `addJackpotTip` when the bet changes.
class JackpotDisplay : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    TierNumbers::Holders m_labelHolders;
    engine::RefPtr<engine::Node> m_tipHolder;

    void initJackpotData();
    /// Also decides, by the bet, whether the machine's bonus is the jackpot ladder.
    void updateJackpotData();
    /// Says that the bet plays for the jackpots, or which bet would.
    void addJackpotTip(bool unlocked);

private:
    TierNumbers m_numbers;
    int m_iCurrLevelBaseBet = 0;
};
