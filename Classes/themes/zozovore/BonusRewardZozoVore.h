#pragma once

#include "machine/freespins/pick/JackpotPickItem.h"

/// ZozoVore's pick item, whose pictures are sprite frames. It settles into "actionframe2" after its reveal.
class BonusRewardZozoVore : public JackpotPickItem {
public:
    static BonusRewardZozoVore* createReward(engine::Node* owner, std::string_view layoutFile);

    BonusRewardZozoVore() : JackpotPickItem(JACKPOT_GRAND_PLUS) {}
    void setSprJackpotType(JACKPOT_TYPE tier);

private:
    void onPicked() override;
};
