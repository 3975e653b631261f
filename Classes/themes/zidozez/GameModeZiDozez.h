#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/zidozez/ZiDozezRules.h"

/// ZiDozez's rules in play. Before each draw it gives the rules the free spin's big symbol, which the outcome
/// control chose, after forcing the one that the big-win plan holds for this spin.
class GameModeZiDozez : public LinkGameMode<ZiDozezRules> {
public:
    void operatNextSpinInfo() override;
};
