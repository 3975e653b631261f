#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zuza/ZuzaRules.h"

/// Zuza's rules in play: `ZuzaRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeZuza : public GameModeWith<ZuzaRules, &ZuzaRules::present> {
public:
    std::vector<MatrixPos> getFreeSpinWildPos() const { return rules().getFreeSpinWildPos(); }
    void setFreeSpinWildPos(std::vector<MatrixPos> cells) { rules().setFreeSpinWildPos(std::move(cells)); }
    std::vector<int> getFreeSpinRaseNum() const { return rules().getFreeSpinRaseNum(); }
    void setFreeSpinRaseNum(std::vector<int> multipliers) {
        rules().setFreeSpinRaseNum(std::move(multipliers));
    }
};
