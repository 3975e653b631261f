#pragma once

#include "themes/common/TwoWayChoice.h"

class VovaroGameLayer;

/// Free spins or the bonus game: the player touches one of two pictures, once the popup has opened, and the
/// screen hears the answer and removes the popup a moment later.
class VovaroChooseLayer : public TwoWayChoice {
public:
    static VovaroChooseLayer* create(VovaroGameLayer* screen, int freeSpins);

    int freeSpinNum() const { return m_freeSpinNum; }

private:
    Sides sides() const override;
    void answered(Side side) override;

    engine::WeakPtr<VovaroGameLayer> m_gameLayer;
    int m_freeSpinNum = 0;
};
