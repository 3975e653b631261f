#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenPart.h"
#include "state/MatrixPos.h"

class BonusCollectLayer;

/// Shows bonus symbols flying into their meter, and the meter paying out. The rules fill the pot, and the
/// spin's settlement has paid it before the payout is shown.
class BonusCollection : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void addMeter();

    // Effects.

    void getBonusCollectCoinInfo();
    void playEnoughCollect();

private:
    void playBonusCollectAnima();
    void flyToMeter(const MatrixPos& cell);
    void clearCollectParticle();
    void updateCollectBonusNum();
    void playBonusCollectCoin();

    engine::WeakPtr<BonusCollectLayer> m_bonusCollectLayer;
    std::vector<MatrixPos> m_cells;
    int m_countdown = 0;
};
