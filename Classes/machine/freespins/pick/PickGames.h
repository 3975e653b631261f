// What the pick items ask of their games. A game is a node that also derives from one of these; an item
// whose owner is none, or is gone, reports to nobody.
#pragma once

#include "tables/JackpotType.h"

#include <vector>

/// A game whose items carry scores.
class ScorePickGame {
public:
    virtual ~ScorePickGame() = default;

    virtual void touchRewardSymble(int score) = 0;
};

/// A game that has dealt its jackpot tiers in advance: whichever item is picked shows the next.
class JackpotPickGame {
public:
    virtual ~JackpotPickGame() = default;

    /// One for each pick to come, the next first.
    virtual std::vector<JACKPOT_TYPE> getReelResultSymbolVec() const = 0;
    /// The first has been shown.
    virtual void updateResultVec() = 0;
};

/// The same with multipliers, one pick at a time.
class MultiplierPickGame {
public:
    virtual ~MultiplierPickGame() = default;

    virtual void setAllSymbolCanTouch(bool touchable) = 0;
    virtual std::vector<int> getReelResultSymbolVec() const = 0;
    virtual void setClickReward(int itemTag) = 0;
    virtual void updateResultVec() = 0;
};
