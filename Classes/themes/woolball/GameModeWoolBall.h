#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/woolball/WoolBallRules.h"

/// WoolBall's rules in play, with the lists that its screen reads while the division plays.
class GameModeWoolBall : public GameModeWith<WoolBallRules> {
public:
    /// Where this spin's copies land.
    std::vector<MatrixPos> getNotInLineCopyVec() const { return rules().shown().targets; }
    /// This spin's wool balls that divide.
    std::vector<MatrixPos> getWildPosCopyVec() const { return rules().shown().balls; }
    /// The fixed wilds that stay.
    std::vector<MatrixPos> getDivideWildCopyVec() const { return rules().shown().fixedWilds; }
};
