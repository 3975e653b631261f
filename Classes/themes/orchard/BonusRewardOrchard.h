#pragma once

#include "machine/freespins/pick/JackpotPickItem.h"

/// An apple of the harvest. A touch uses it up even when no pick is left.
class BonusRewardOrchard : public JackpotPickItem {
public:
    static BonusRewardOrchard* createReward(engine::Node* owner, std::string_view layoutFile);

    BonusRewardOrchard() : JackpotPickItem(JACKPOT_GRAND) {}
    /// `dim` is the look of an item that was not picked.
    void setSprJackpotType(JACKPOT_TYPE tier, bool dim);

private:
    void onPicked() override;
};
