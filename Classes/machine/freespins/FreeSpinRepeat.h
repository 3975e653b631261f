#pragma once

#include "engine/core/Payload.h"
#include "machine/screen/ScreenPart.h"

/// Plays a free-spin round again for a player who has bought the right, and shows on the screen what the
/// purchase road has granted.
class FreeSpinRepeat : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Starts the round that has just ended once more, with as many spins as it started with.
    void repeatInitFreeSpinTime();
    void BuyCurRepeatSpin(const engine::Payload& success);
    /// Repeat time was offered by the sale button. It serves later rounds, and starts none.
    void alredyBuyRepeatFs(const engine::Payload& success);
    /// Reports the offer after a tournament without a rank, so that offer needs no event of its own.
    void updateNoRankBuySuccess(const engine::Payload& success);

private:
    void clearEndedRound();
    void redrawTriggeringSpin();
    void dropRedrawnEffects();
    void enterRound();
};
