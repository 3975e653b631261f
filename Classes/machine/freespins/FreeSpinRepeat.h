#pragma once

#include "engine/core/Payload.h"
#include "machine/screen/ScreenPart.h"

/// Plays a free-spin round again for a player who has bought the right, and answers such purchases.
class FreeSpinRepeat : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void repeatInitFreeSpinTime();
    void alredyBuyRepeatFs(const engine::Payload& success);
    void updateNoRankBuySuccess(const engine::Payload& success);
};
