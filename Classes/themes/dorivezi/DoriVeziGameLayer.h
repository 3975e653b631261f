#pragma once

#include "themes/common/ThemeScreen.h"
#include "themes/dorivezi/GameModeDoriVezi.h"

/// DoriVezi's screen: the wild frames of `GameModeDoriVezi` over the reels, the cycle's count beside them,
/// and a warning before a bet change gives the frames up.
class DoriVeziGameLayer : public ThemeScreenWith<GameModeDoriVezi> {
public:
    /// Shows the cycle's count: -1 for the rules' own.
    void setCurrSpinNum(int n);
};
