#pragma once

#include "machine/screen/ScreenPart.h"

/// The meter that collects bonus symbols until it pays.
class BonusCollection : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    void addMeter();
    void getBonusCollectCoinInfo();
    void playEnoughCollect();
};
